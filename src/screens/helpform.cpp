/*
 * Shows the help pages in a modal "HELP" window. An off-screen HTML viewer loads index.html from
 * the help folder. After each finished load, and after each scroll, CapturePage paints the viewer
 * into a pixel buffer, cuts it into square tiles and uploads them as the PNL_HTMLVIEW panel's
 * texture. Mouse moves and clicks on the panel go to the viewer in panel-relative positions, so
 * links work on the captured picture. Captures wait for FThemeLoaded, which is set once the theme
 * is applied.
 */
#include "screens/helpform.h"

#include <utility>
#include <vector>

#include "base/lxlog.h"
#include "gui/lxcontrols.h"
#include "gui/lxhost.h"
#include "persistence/lxsettings.h"
#include "platform/lxhtmlview.h"
#include "screens/modalwindow.h"
#include "shell/lxcore.h"

namespace lx {

namespace {

// HelpFolder is joined as it stands, so it needs its trailing separator; without Settings the path
// is just "index.html".
std::string HelpIndexPath() {
  return (Settings ? Settings->HelpFolder : std::string()) + "index.html";
}

}  // namespace

std::string HelpStartPage() {
  return "file://" + HelpIndexPath();
}

TfrmHelp::TfrmHelp(TLxComponent* mainScene) : TLxFrame(mainScene) {
  SetSceneName("HELP");
  UseOwnWindowPicture();
  Caption->SetCaption("HELP");

  BtnClose = Add<TLxButton>("BTN_CLOSE", "CLOSE");
  BtnClose->OnClick = [this](TLxCustomControl*) { CloseWith(mrCancel); };
  BtnScrollUp = Add<TLxButton>("BTN_SCROLLUP", "U");
  // Each scroll button moves the page by HelpScrollStep and recaptures it.
  BtnScrollUp->OnClick = [this](TLxCustomControl*) { ScrollBy(-HelpScrollStep); };
  BtnScrollDown = Add<TLxButton>("BTN_SCROLLDOWN", "D");
  BtnScrollDown->OnClick = [this](TLxCustomControl*) { ScrollBy(HelpScrollStep); };

  PnlHtmlView = Add<TLxPanel>("PNL_HTMLVIEW");
  PnlHtmlView->SetAutosize(true);

  Viewer = std::make_unique<TLxHtmlViewer>();
  const int32_t width = Engine ? Engine->Width : 800;
  // The viewer is the engine's size less 70 pixels of height, or 800 by 530 without an engine.
  const int32_t height = (Engine ? Engine->Height : 600) - 70;
  Viewer->SetSize(width, height);
  // The viewer itself is never drawn; only its captured picture appears, on the panel.
  Viewer->Visible = false;
  Viewer->Border = false;
  Viewer->ScrollBars = false;
  Viewer->DefaultFontColor = 0xFFFFFF;
  Viewer->OnHotSpotClick = [this](const std::string&, bool& handled) {
    Log("INFO: URL: " + Viewer->CurrentFile());
    // Leaving handled false keeps the viewer's own link handling; the callback only logs the
    // current file.
    handled = false;
  };
  Viewer->OnProcessing = [this](bool processing) {
    if (!processing) CapturePage();
  };
  Viewer->LoadFromFile(HelpIndexPath());

  LoadTheme(Settings ? Settings->ThemeName : std::string());

  FThemeLoaded = true;
  // The capture of the first page was skipped before the theme, so it is made here.
  CapturePage();
  Viewer->Left = PnlHtmlView->Left();
  Viewer->Top = PnlHtmlView->Top();
  // The viewer sees positions relative to the panel's corner, so a link is hit where it shows.
  auto local = [this](int32_t& x, int32_t& y) {
    x -= PnlHtmlView->Left();
    y -= PnlHtmlView->Top();
  };
  PnlHtmlView->OnMouseMove = [this, local](TLxCustomControl*, uint8_t, int32_t x, int32_t y) {
    local(x, y);
    Viewer->MouseMove(x, y);
  };
  PnlHtmlView->OnMouseDown = [this, local](TLxCustomControl*, TLxMouseButton, uint8_t, int32_t x,
                                           int32_t y) {
    local(x, y);
    Viewer->MouseDown(x, y);
  };
  PnlHtmlView->OnMouseUp = [this, local](TLxCustomControl*, TLxMouseButton, uint8_t, int32_t x,
                                         int32_t y) {
    local(x, y);
    Viewer->MouseUp(x, y);
  };
}

TfrmHelp::~TfrmHelp() {
  // The panel's handlers use the viewer: the controls go first.
  DestroyComponents();
  Viewer.reset();
}

void TfrmHelp::CapturePage() {
  // The first page is laid out before the theme gives the panel its texture; it is captured
  // once the theme is there.
  if (!FThemeLoaded) return;
  TLxDUDTexture* texture = PnlHtmlView->Texture.Texture;
  if (!texture || !Engine || !Engine->Device()) {
    Log("ERROR: AGFTEXTURE NIL");
    return;
  }
  // The buffer holds HelpCaptureWidth by HelpCaptureHeight pixels, row after row.
  std::vector<TLxColor> pixels(static_cast<size_t>(HelpCaptureWidth) * HelpCaptureHeight);
  Viewer->PaintTo(pixels.data(), HelpCaptureWidth, HelpCaptureHeight);
  // The large-image rule: whole 256-pixel blocks, row by row.
  constexpr int32_t side = TilePieceSize;
  std::vector<std::vector<TLxColor>> blocks;
  // Blocks are cut left to right, then top to bottom: a 512 by 768 capture with a side of 256
  // gives 2 by 3 = 6 blocks. Each block reads a full side of rows and columns, so both capture
  // sizes must be multiples of TilePieceSize.
  for (int32_t by = 0; by < HelpCaptureHeight; by += side)
    for (int32_t bx = 0; bx < HelpCaptureWidth; bx += side) {
      std::vector<TLxColor> block(static_cast<size_t>(side) * side);
      for (int32_t y = 0; y < side; ++y)
        for (int32_t x = 0; x < side; ++x) {
          const int32_t to = y * side + x, from = (by + y) * HelpCaptureWidth + bx + x;
          block[static_cast<size_t>(to)] = pixels[static_cast<size_t>(from)];
        }
      blocks.push_back(std::move(block));
    }
  // The old contents are released before the texture is made again; if making it fails, the error
  // is logged and the panel keeps its texture unloaded.
  texture->Release();
  if (!texture->Create(*Engine->Device(), side, side, side, side,
                       static_cast<int32_t>(blocks.size()), side, side, blocks)) {
    Log("ERROR: PNL_HTMLVIEW " + Engine->Device()->LastError());
    return;
  }
  // The texture records the capture's size as its image size.
  texture->ImageWidth = HelpCaptureWidth;
  texture->ImageHeight = HelpCaptureHeight;
  PnlHtmlView->LoadTexture();
}

void TfrmHelp::ScrollBy(int32_t delta) {
  Viewer->SetVScrollPos(Viewer->VScrollPos() + delta);
  CapturePage();
}

int32_t ShowHelpWindow() {
  return ShowModalWindow<TfrmHelp>();
}

}  // namespace lx
