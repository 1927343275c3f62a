/*
 * Builds the main room's controls for one casino and, on each theme load, lays out the game
 * backings and composes the preview strip. The constructor chooses the games to show, then creates
 * a picture, a backing and a menu item for each, tagging the pictures and items with the game type
 * so the controller can find the game again. LoadTheme has to run before any preview is shown,
 * because BuildPreviewStrip is what gives every game the PreviewIndex that the hover preview
 * passes to the scrolling image. The helpers in the anonymous namespace create the styled controls
 * and copy bitmap rows into the strip.
 */
#include "screens/mainroomscene.h"

#include <algorithm>

#include "base/lxlog.h"
#include "gamecore/lxgamemanager.h"
#include "gui/lxcontrols.h"
#include "gui/lxmenus.h"
#include "gui/lxparticles.h"
#include "persistence/lxcasinomanager.h"
#include "persistence/lxsettings.h"
#include "shell/lxbitmap.h"
#include "shell/lxcore.h"
#include "shell/lxresources.h"
#include "shell/lxtextures.h"
#include "slots/slotsetup.h"

namespace lx {

namespace {

TLxButton* MakeButton(TLxScene* scene, const std::string& name, const std::string& caption,
                      const std::string& hint) {
  auto* button = scene->Add<TLxButton>(name, caption);
  button->Hint = hint;
  return button;
}

// A single-line label with word wrap off and scroll mode 2, used for both marquee lines.
TLxLabel* MakeMarquee(TLxScene* scene, const std::string& name, const std::string& caption) {
  auto* label = scene->Add<TLxLabel>(name, caption);
  label->SetWordWrap(false);
  label->SetScrollMode(2);
  return label;
}

// A particle system of the kind; listed (and so shown) only when particle effects are on.
TLxParticleSystem* MakeParticles(TLxScene* scene, const std::string& name, uint8_t kind) {
  // The system is created whatever the setting, so the psLogo pointers are set even with particle
  // effects off; only adding it to the scene depends on the setting.
  auto* particles = new TLxParticleSystem(scene);
  particles->SetName(name);
  particles->SetKind(kind);
  if (Settings && Settings->optParticleEffects) scene->AddControl(particles);
  return particles;
}

// Draws the picture at (0, top) of the strip, clipped to the strip.
void DrawInto(TLxBitmap& strip, const TLxBitmap& picture, int32_t top) {
  // Rows are copied until the picture or the strip runs out, and rows above the strip are skipped.
  // Each row copies the narrower of the two widths. For example, a 200x150 picture drawn at top
  // 300 in a 200x600 strip fills rows 300 to 449.
  for (int32_t y = 0; y < picture.Height && top + y < strip.Height; ++y) {
    if (top + y < 0) continue;
    const int32_t w = std::min(picture.Width, strip.Width);
    std::copy_n(picture.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.Width, w,
                strip.Pixels.begin() + static_cast<std::ptrdiff_t>(top + y) * strip.Width);
  }
}

}  // namespace

TMainRoomScene::TMainRoomScene(TLxComponent* owner, TLxCasino* casino)
    : TLxScene(owner, "MAINROOM"), Casino(casino) {
  ShowMusic = 1;
  if (casino) {
    // Games are taken in the casino's order, so the cap below drops the last ones.
    for (TGameInfo* game : casino->Games) {
      // A slot machine whose strips a normal spin cannot fill is not offered.
      if (game->Group && game->Group->GroupID == GroupSlotMachines &&
          !SlotTypeCanSpin(game->GameType))
        continue;
      // The size is checked before each push, so at most MainRoomMaxGames games are kept; the
      // first one over the cap is logged and the loop stops.
      if (static_cast<int32_t>(Games.size()) == MainRoomMaxGames) {
        Log("ERROR: " + casino->CasinoID + " offers more than 16 games");
        break;
      }
      Games.push_back(game);
    }
  }

  psLogo = MakeParticles(this, "PS_LOGO", ParticleStarField);
  psLogo2 = MakeParticles(this, "PS_LOGO2", ParticleFireworks);
  psLogo2->SetSpeedCode(0);
  psLogo3 = MakeParticles(this, "PS_LOGO3", ParticleFireworks);

  pnlGamePreview = Add<TLxPanel>("PNL_GAMEPREVIEW");
  pnlGamePreview->SetVisible(false);
  imgGamePreview = Add<TLxScrollingImage>("IMG_GAMEPREVIEW", pnlGamePreview);
  // One item of the scrolling image is one 150-pixel frame of the strip, so an item index selects
  // one frame.
  imgGamePreview->SetItemHeight(PreviewFrameHeight);
  pnlGamePreviewInfo = Add<TLxPanel>("PNL_GAMEPREVIEWINFO", pnlGamePreview);
  lblGameTitle = Add<TLxLabel>("LBL_GAMETITLE", "", pnlGamePreviewInfo);
  lblGameDescription = Add<TLxLabel>("LBL_GAMEDESCRIPTION", "", pnlGamePreviewInfo);

  for (const char* name : {"IMG_CUSTOM2", "IMG_CUSTOM3", "IMG_CUSTOM1"}) Add<TLxImage>(name);
  imgLogo = Add<TLxImage>("IMG_LOGO");
  for (const char* name : {"IMG_LOGO2", "IMG_CUSTOM4"}) Add<TLxImage>(name);

  pnlPlayer = Add<TLxPanel>("PNL_PLAYER");
  lblFullName = Add<TLxLabel>("LBL_FULLNAME", "FULL NAME", pnlPlayer);
  lblBank = Add<TLxLabel>("LBL_BANK", "BANK", pnlPlayer);
  lblBankV = Add<TLxLabel>("LBL_BANKV", "5000$", pnlPlayer);

  lblScrollWelcome = MakeMarquee(this, "LBL_SCROLLWELCOME",
                                 std::string(83, ' ') + "TESSARO 2005 - VIDEO SLOTS EDITION");
  lblScrollNews =
      MakeMarquee(this, "LBL_SCROLLNEWS",
                  std::string(50, ' ') + "WELCOME TO TESSARO 2005 - VIDEO SLOTS EDITION");

  btnProfile = MakeButton(this, "BTN_PROFILE", "PROFILE", "DISPLAYS THE EDIT PROFILE DIALOG");
  btnStatistics = MakeButton(this, "BTN_STATISTICS", "STATS", "DISPLAYS THE STATISTICS WINDOW");
  btnOptions = MakeButton(this, "BTN_OPTIONS", "OPTIONS", "DISPLAYS THE OPTIONS WINDOW");
  btnHelp = MakeButton(this, "BTN_HELP", "HELP", "DISPLAYS THE HELP WINDOW");
  btnExitGame = MakeButton(this, "BTN_EXITGAME", "EXIT", "EXISTS TESSARO CASINO ...");

  mnuVideoPoker = Add<TLxMenu>("MENU_VIDEOPOKER", "Video Poker");
  mnuSlots = Add<TLxMenu>("MENU_SLOTS", "Slots");
  // There is one pass per menu, and a game goes only into the menu of its own group. A game with
  // no group, or of another group, gets no menu item but still gets a picture below. GameItems
  // therefore holds the video poker items first, then the slots items.
  for (TLxMenu* menu : {mnuVideoPoker, mnuSlots}) {
    const int32_t group = menu == mnuVideoPoker ? GroupVideoPoker : GroupSlotMachines;
    for (TGameInfo* game : Games) {
      if (!game->Group || game->Group->GroupID != group) continue;
      auto* item = Add<TLxMenuItem>("MENU_" + game->IDStr, game->Title, menu);
      // The tag carries the game type, which the controller's click and hover handlers pass to the
      // game manager.
      item->Tag = game->GameType;
      menu->AddItem(item);
      GameItems.push_back(item);
    }
  }

  // Index i of GameImages and index i of GameBacks belong to the same game; PlaceGameBacks pairs
  // them by that index.
  for (TGameInfo* game : Games) {
    auto* image = Add<TLxImage>("IMG_GAME_" + game->IDStr);
    image->Tag = game->GameType;
    image->Hint = game->Title;
    GameImages.push_back(image);
    auto* back = Add<TLxImage>("IMG_GAMELOGOBACK");
    back->Tag = game->GameType;
    // The backing does not take the mouse, so hovers and clicks on it reach the picture above it.
    back->HitTest = false;
    GameBacks.push_back(back);
  }
  // Each backing is drawn just before, and so under, its picture; the open menus over all.
  for (size_t i = 0; i < GameImages.size(); ++i) {
    GameBacks[i]->BringToFront();
    GameImages[i]->BringToFront();
  }
  mnuVideoPoker->BringToFront();
  mnuSlots->BringToFront();
}

void TMainRoomScene::LoadTheme(const std::string& themeName) {
  // The base theme loads first, so the placement and the strip read sizes, positions and the
  // preview's texture as the theme left them.
  TLxScene::LoadTheme(themeName);
  PlaceGameBacks();
  BuildPreviewStrip();
}

void TMainRoomScene::PlaceGameBacks() {
  // One theme section sizes every backing; each is centred on its own picture.
  for (size_t i = 0; i < GameBacks.size() && i < GameImages.size(); ++i) {
    TLxImage* back = GameBacks[i];
    const TLxImage* image = GameImages[i];
    // The backing is centred by half the size difference, truncated toward zero. For example, an
    // 80-pixel-wide picture at left 100 with a 100-pixel backing gives 100 + (80 - 100) / 2 = 90.
    back->SetLeft(image->Left() + (image->Width() - back->Width()) / 2);
    back->SetTop(image->Top() + (image->Height() - back->Height()) / 2);
  }
}

void TMainRoomScene::BuildPreviewStrip() {
  const int32_t n = static_cast<int32_t>(Games.size());
  TLxBitmap strip;
  strip.Width = PreviewFrameWidth;
  // There is one frame per game plus the top frame, so with 3 games the strip is 200x600, all zero
  // at first.
  strip.Height = PreviewFrameHeight * (n + 1);
  strip.SourceBitCount = 32;
  strip.Pixels.assign(static_cast<size_t>(strip.Width) * static_cast<size_t>(strip.Height), 0);

  // A shot that cannot be read repeats the picture before it.
  TLxBitmap work;
  // A failed load leaves work unchanged, so the last picture that loaded is drawn again.
  auto load = [&work](const std::string& name) {
    TLxBitmap picture;
    if (ResourceManager && ResourceManager->LoadBitmap(name, picture)) work = std::move(picture);
  };
  // The top frame's picture is named after the preview image's own texture.
  load("MAINROOM\\" + imgGamePreview->Texture.Name() + ".bmp");
  DrawInto(strip, work, 0);
  for (int32_t i = 0; i < n; ++i) {
    load("MAINROOM\\IMG_SH_" + Games[static_cast<size_t>(i)]->IDStr + ".bmp");
    DrawInto(strip, work, PreviewFrameHeight * (i + 1));
    // Item indices start at 1, with the top frame as item 1. Game i, drawn as frame i + 1,
    // therefore gets index i + 2; the first game is drawn at y = 150 and has index 2.
    Games[static_cast<size_t>(i)]->PreviewIndex = i + 2;
  }
  // Sets the top byte of every pixel, including the zero fill wherever no picture was drawn.
  for (TLxColor& pixel : strip.Pixels) pixel |= 0xFF000000u;

  // Without an engine the PreviewIndex values are still set, but the strip is never uploaded.
  if (!Engine) return;
  TLxDUDTexture* texture = imgGamePreview->Texture.Texture;
  if (!texture) {
    Log("ERROR: AGFTEXTURE NIL");
    return;
  }
  // If the upload fails, neither LoadTexture nor SetItemIndex runs.
  if (!Engine->LoadTextureFromBitmap(texture, strip, "IMG_GAMEPREVIEW")) return;
  // The tile counts of the strip's size; the control keeps its one-frame window.
  imgGamePreview->LoadTexture();
  imgGamePreview->SetItemIndex(1);
}

}  // namespace lx
