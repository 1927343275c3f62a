/*
 * Builds the slot machine's scene for the grid chosen by the option word: the reels with their
 * frames, the line-bet badges, the win-line markers, the bonus panels the options call for, the
 * meters and the command buttons. Once a theme has loaded, LoadTheme checks the first reel's
 * height and sizes every reel's items and the game's symbols to it. It then resets the reels,
 * through the game when one is attached and reel by reel otherwise, and calls LayoutMarkers.
 * LayoutMarkers places each marker between points taken from the reels' positions, and
 * TSlotLineMarker draws each one as a thick straight line. The counts set in the constructor bound
 * the reel, badge, marker and button loops of every later method, so they must match the arrays
 * they index.
 */
#include "slots/slotsscene.h"

#include "base/lxlog.h"
#include "base/lxutils.h"
#include "gamecore/lxgamemanager.h"
#include "shell/lxcore.h"
#include "slots/slots.h"
#include "slots/slotsetup.h"

namespace lx {

// Draws the segment from (Left, Top) to (EndLeft, EndTop) as a stroke of parallel one-pixel lines
// at offsets -half to half. Nothing is drawn while there is no engine.
void TSlotLineMarker::Paint() {
  if (!Engine) return;
  const int32_t dx = EndLeft - Left(), dy = EndTop - Top();
  // Spread across the line's minor axis.
  const bool steep = (dy < 0 ? -dy : dy) > (dx < 0 ? -dx : dx);
  // Thickness 5 gives half 2 and five lines at offsets -2..2. Thickness 4 also gives half 2, since
  // the division rounds down, and so the same five lines.
  const int32_t half = Thickness / 2;
  for (int32_t d = -half; d <= half; ++d) {
    // A steep line is widened sideways and a flat one up and down. For example, from (0,0) to
    // (10,40) dy 40 beats dx 10, so the offsets go into x.
    const int32_t ox = steep ? d : 0, oy = steep ? 0 : d;
    Engine->DrawLine({Left() + ox, Top() + oy}, {EndLeft + ox, EndTop + oy}, Color4()[0],
                     Color4()[1], DrawOpOpaque);
  }
}

TSlotsScene::TSlotsScene(TLxComponent* owner, const std::string& sceneName, TGameInfo* gameInfo,
                         uint16_t options)
    : TLxGameScene(owner, sceneName), Options(options) {
  SetSceneName(sceneName);
  // Each layout bit found replaces the counts of the previous one.
  if (options & optGrid3x3) {
    ReelCount = 9;
    LineBetLabelCount = 16;
    MarkerCount = 8;
    HoldButtonCount = 3;
  }
  if (options & optGrid1x3) {
    ReelCount = 3;
    LineBetLabelCount = 2;
    MarkerCount = 1;
    HoldButtonCount = 3;
  }
  // The 3x5 grid has 15 reels, 14 badges and 13 markers, matching the 13 segments LayoutMarkers
  // lays out, and one HOLD button per column.
  if (options & optGrid3x5) {
    ReelCount = 15;
    LineBetLabelCount = 14;
    MarkerCount = 13;
    HoldButtonCount = 5;
  }

  ReelsPanel = Add<TLxPanel>("PNL_REELS");
  imgReels = Add<TLxImage>("IMG_REELS", ReelsPanel);
  // Reels and frames are numbered from 1, and each reel's Tag carries that number. The arrays are
  // indexed 1..ReelCount, so element 0 stays unused.
  for (int32_t i = 1; i <= ReelCount; ++i) {
    auto* reel = Add<TLxReel>("REEL_" + IntToStr(i), ReelsPanel);
    reel->Tag = i;
    reel->Texture.SetName("img_reel");
    Reels[static_cast<size_t>(i)] = reel;
    auto* frame = Add<TLxImage>("IMG_REELBOX_" + IntToStr(i), ReelsPanel);
    frame->Texture.SetName("img_reelbox");
    // The frame is added after its reel, and with HitTest off it takes none of the clicks.
    frame->HitTest = false;
    ReelFrames[static_cast<size_t>(i)] = frame;
  }
  for (int32_t k = 1; k <= LineBetLabelCount; ++k) {
    // A badge of its own, drawn over the frames it overlaps, so that the whole of it shows
    // and takes clicks.
    auto* label = Add<TLxLabel>("LBL_LINEBET_" + IntToStr(k), "0", ReelsPanel);
    label->Texture.SetName("img_linebet");
    label->SetTransparent(false);
    LineBetLabels[static_cast<size_t>(k)] = label;
  }
  for (int32_t k = 1; k <= MarkerCount; ++k) {
    auto* marker = Add<TSlotLineMarker>("LINE_WIN_" + IntToStr(k), ReelsPanel);
    // Markers take no clicks, so clicks on a shown line reach the reels and badges beneath it.
    marker->HitTest = false;
    LineMarkers[static_cast<size_t>(k)] = marker;
  }
  pnlBonus = Add<TLxPanel>("PNL_BONUS");

  // optAllBonusPanels builds every bonus panel whatever the feature bits say. The bar panel is
  // created whenever any bar image or the bar-sum display is, because they are its children.
  const bool all = (options & optAllBonusPanels) != 0;
  if (all || (options & optCherryBonus)) {
    pnlCherryBonus = Add<TLxPanel>("PNL_CHERRYBONUS");
    imgCherryBonus = Add<TLxImage>("IMG_CHERRYBONUS", pnlCherryBonus);
    img2Cherry = Add<TLxImage>("IMG_2CHERRY", pnlCherryBonus);
    lblCherryBonusStage = Add<TLxLabel>("LBL_CHERRYBONUSSTAGE", "0", pnlCherryBonus);
  }
  if (all || (options & (optBarBonus1 | optBarBonus2 | optBarBonus3 | optBarSumBonus)))
    pnlBarBonus = Add<TLxPanel>("PNL_BARBONUS");
  if (all || (options & optBarBonus1)) imgBarBonus = Add<TLxImage>("IMG_BARBONUS", pnlBarBonus);
  if (all || (options & optBarBonus2)) imgBarBonus2 = Add<TLxImage>("IMG_BARBONUS2", pnlBarBonus);
  if (all || (options & optBarBonus3)) imgBarBonus3 = Add<TLxImage>("IMG_BARBONUS3", pnlBarBonus);
  if (all || (options & optBarSumBonus)) {
    imgBarSumBonus = Add<TLxImage>("IMG_BARSUMBONUS", pnlBarBonus);
    lblBarSumBonusValue = Add<TLxLabel>("LBL_BARSUMBONUSVALUE", "0", pnlBarBonus);
  }
  if (all || (options & optBellBonus)) {
    pnlBellBonus = Add<TLxPanel>("PNL_BELLBONUS");
    imgBellBonus = Add<TLxImage>("IMG_BELLBONUS", pnlBellBonus);
    lblBellBonusStage = Add<TLxLabel>("LBL_BELLBONUSSTAGE", "0", pnlBellBonus);
    lblBellBonusValue = Add<TLxLabel>("LBL_BELLBONUSVALUE", "0", pnlBellBonus);
  }
  if (all || (options & optPools)) {
    pnlPools = Add<TLxPanel>("PNL_POOLS");
    imgPools = Add<TLxImage>("IMG_POOLS", pnlPools);
    lblPools = Add<TLxLabel>("LBL_POOLS", "POOL", pnlPools);
    // The pool value labels are indexed 1..3 and the collect images 1..5, and element 0 of each
    // array stays unused.
    for (size_t k = 1; k <= 3; ++k)
      lblPoolV[k] = Add<TLxLabel>("LBL_POOLV" + IntToStr(k), "0", pnlPools);
  }
  if (all || (options & optCollectBonus)) {
    pnlCollectBonus = Add<TLxPanel>("PNL_COLLECTBONUS");
    for (size_t k = 1; k <= 5; ++k)
      imgCollectBonus[k] = Add<TLxImage>("IMG_COLLECTBONUS_" + IntToStr(k), pnlCollectBonus);
    lblCollectBonusValue = Add<TLxLabel>("LBL_COLLECTBONUSVALUE", pnlCollectBonus);
  }

  // Without game info the logo is added with an empty id.
  AddGameLogo(gameInfo ? gameInfo->IDStr : std::string());
  lblCredit = Add<TLxLabel>("LBL_CREDIT", "CREDIT");
  lblCreditV = Add<TLxLabel>("LBL_CREDITV", "0");
  lblWin = Add<TLxLabel>("LBL_WIN", "WIN");
  lblWinV = Add<TLxLabel>("LBL_WINV", "0");
  lblBet1V = Add<TLxLabel>("LBL_BET1V", "0");
  lblBet2V = Add<TLxLabel>("LBL_BET2V", "0");
  lblBonusSpinCount = Add<TLxLabel>("LBL_BONUSSPINCOUNT", "0 GAMES LEFT");
  lblInfo = Add<TLxLabel>("LBL_INFO", "WELCOME");
  pnlButtons = Add<TLxPanel>("PNL_BUTTONS");
  // Each HOLD button carries its 1-based number in Tag, as the reels do.
  for (int32_t n = 1; n <= HoldButtonCount; ++n) {
    auto* button = Add<TLxButton>("BTN_HOLD_" + IntToStr(n), "HOLD", pnlButtons);
    button->Tag = n;
    HoldButtons[static_cast<size_t>(n)] = button;
  }
  btnSpin = Add<TLxButton>("BTN_SPIN", "SPIN", pnlButtons);
  btnBet1 = Add<TLxButton>("BTN_BET1", "BET1", pnlButtons);
  btnBet2 = Add<TLxButton>("BTN_BET2", "BET2", pnlButtons);
  btnCashAll = Add<TLxButton>("BTN_CASHALL", "CASH", pnlButtons);
  imgAdv = Add<TLxImage>("IMG_ADV");
}

void TSlotsScene::LoadTheme(const std::string& themeName) {
  // The theme sets the reels' sizes, so the height check has to come after it. Each reel keeps 60
  // pixels of its height free of items: a reel 200 high gets items 140 high.
  TLxGameScene::LoadTheme(themeName);
  TLxReel* first = Reels[1];
  if (!first) return;
  int32_t w = first->Width(), h = first->Height();
  // A reel 60 or fewer pixels high would leave items of zero or negative height. In that case
  // every reel is set to MinReelHeight, not just the first.
  if (h <= 60) {
    // Symbols of no height would never let a reel come to rest.
    Log("ERROR: " + SceneName() + ": reel 1 is " + IntToStr(h) + " pixels high; using " +
        IntToStr(MinReelHeight));
    h = MinReelHeight;
    for (int32_t i = 1; i <= ReelCount; ++i) Reels[static_cast<size_t>(i)]->SetHeight(h);
  }
  for (int32_t i = 1; i <= ReelCount; ++i) Reels[static_cast<size_t>(i)]->ItemHeight = h - 60;
  // With a game attached, its symbols take the first reel's width and the item height and are
  // retextured. Only after that do the game's reel reset and collect display run. Without a game,
  // each reel resets itself.
  if (Game) {
    for (int32_t n = 1; n <= SymbolSlotCount; ++n) {
      TLxReelItemInfo* symbol = Game->Symbols[static_cast<size_t>(n)];
      if (!symbol) continue;
      symbol->SetWidth(w);
      symbol->SetHeight(h - 60);
      symbol->Texture.SetName(symbol->TextureName);
      ApplyTexture(symbol);
    }
    Game->ResetReels();
    Game->ShowCollectDisplay();
  } else {
    for (int32_t i = 1; i <= ReelCount; ++i) Reels[static_cast<size_t>(i)]->ResetReel();
  }
  // The markers are placed last because their ends are read from the reel positions the theme has
  // just set.
  LayoutMarkers();
}

void TSlotsScene::LayoutMarkers() {
  struct TPoint {
    int32_t X, Y;
  };
  // L and T give a reel's left and top edge, r and b its right and bottom edge, and x and y its
  // centre, halving with TruncDiv.
  const auto reel = [this](int32_t i) { return Reels[static_cast<size_t>(i)]; };
  const auto L = [&](int32_t i) { return reel(i)->Left(); };
  const auto T = [&](int32_t i) { return reel(i)->Top(); };
  const auto r = [&](int32_t i) { return reel(i)->Left() + reel(i)->Width(); };
  const auto b = [&](int32_t i) { return reel(i)->Top() + reel(i)->Height(); };
  const auto x = [&](int32_t i) { return reel(i)->Left() + TruncDiv(reel(i)->Width(), 2); };
  const auto y = [&](int32_t i) { return reel(i)->Top() + TruncDiv(reel(i)->Height(), 2); };
  std::vector<std::pair<TPoint, TPoint>> ends;
  // Cells run row by row, with 1-3 on top. The 3x3 grid gets three rows from the left edge of the
  // first cell to the right edge of the third, three columns from top to bottom edge, and two
  // corner-to-corner diagonals. For example, marker 1 runs from (L(1), y(1)) to (r(3), y(1)).
  if (Options & optGrid3x3) {
    ends = {{{L(1), y(1)}, {r(3), y(1)}}, {{L(4), y(4)}, {r(6), y(4)}},
            {{L(7), y(7)}, {r(9), y(7)}}, {{x(1), T(1)}, {x(1), b(7)}},
            {{x(2), T(2)}, {x(2), b(8)}}, {{x(3), T(3)}, {x(3), b(9)}},
            {{L(1), T(1)}, {r(9), b(9)}}, {{L(7), b(7)}, {r(3), T(3)}}};
  }
  if (Options & optGrid1x3) ends = {{{L(1), y(1)}, {r(3), y(1)}}};
  // After the three full rows come ten shorter segments that meet at reel centres or run from a
  // centre to an outer edge. For example, marker 4 runs from the left edge of reel 1 to the centre
  // of reel 2.
  if (Options & optGrid3x5) {
    ends = {{{L(1), y(1)}, {r(5), y(1)}},     {{L(6), y(6)}, {r(10), y(6)}},
            {{L(11), y(11)}, {r(15), y(11)}}, {{L(1), y(1)}, {x(2), y(1)}},
            {{x(2), y(2)}, {x(14), y(14)}},   {{x(14), y(14)}, {r(15), y(15)}},
            {{L(11), y(11)}, {x(12), y(11)}}, {{x(12), y(12)}, {x(4), y(4)}},
            {{x(4), y(4)}, {r(5), y(4)}},     {{x(2), y(2)}, {x(8), y(8)}},
            {{x(8), y(8)}, {x(4), y(4)}},     {{x(12), y(12)}, {x(8), y(8)}},
            {{x(8), y(8)}, {x(14), y(14)}}};
  }
  // Only as many markers are placed as there are both ends and MarkerCount. A grid with no layout
  // bit has no ends, and none of its markers is moved.
  for (size_t k = 0; k < ends.size() && static_cast<int32_t>(k) < MarkerCount; ++k) {
    TSlotLineMarker* marker = LineMarkers[k + 1];
    marker->SetTop(ends[k].first.Y);
    marker->SetLeft(ends[k].first.X);
    marker->EndTop = ends[k].second.Y;
    marker->EndLeft = ends[k].second.X;
  }
  for (int32_t k = 1; k <= MarkerCount; ++k) LineMarkers[static_cast<size_t>(k)]->SetAlpha(255);
}

}  // namespace lx
