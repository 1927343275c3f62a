/*
 * Scrolling moves a client panel up and down inside a bordered panel, with every child placed in
 * the control's own coordinates. The scroll control lays out its client panel and bar, renders
 * both itself with the client clipped to its inside, and keeps paging and wheel moves between
 * ContentEndTop and ContentHomeTop. The bar polls its held buttons once per painted frame, pages
 * on track presses and places its thumb from the client panel's current top, so any change of that
 * top shows in the thumb by the next paint.
 */
#include "gui/lxscroll.h"

#include <algorithm>

#include "shell/lxcore.h"

namespace lx {

namespace {

constexpr const char* CommonGroup = "COMMON";
constexpr int32_t ScrollStep = 2;   // pixels per frame while a button is held
constexpr int32_t Overscroll = 30;  // how far the content may be pulled below the top

// The bar's parts are not listed with the scene, so each gets its group and name here before the
// scene resolves and loads it.
void ApplyCommonTexture(TLxScene& scene, TLxControl* part, const std::string& name) {
  part->Texture.SetGroup(CommonGroup);
  part->Texture.SetName(name);
  scene.ApplyTexture(part);
}

}  // namespace

// ---- TLxScrollBar ----

TLxScrollBar::TLxScrollBar(TLxComponent* owner, TLxScrollControl* scrollControl)
    : TLxControl(owner), ScrollControl(scrollControl) {
  UpButton = new TLxButton(this);
  UpButton->SetParent(this);
  DownButton = new TLxButton(this);
  DownButton->SetParent(this);
  Thumb = new TLxImage(this);
  Thumb->SetParent(this);
  Thumb->HitTest = false;
  Thumb->SetVisible(false);
  LayoutButtons();
}

void TLxScrollBar::LayoutButtons() {
  // Guards calls made before the constructor has created both buttons; the constructor lays them
  // out once they exist.
  if (!UpButton || !DownButton) return;
  for (TLxButton* b : {UpButton, DownButton}) {
    b->SetWidth(Width());
    b->SetHeight(Width());
  }
  UpButton->SetLeft(Left());
  UpButton->SetTop(Top());
  DownButton->SetLeft(Left());
  DownButton->SetTop(Top() + Height() - DownButton->Height());
  LayoutThumb();
}

void TLxScrollBar::LayoutThumb() {
  if (!Thumb || !ScrollControl || !ScrollControl->ClientPanel) return;
  const TLxScrollControl& s = *ScrollControl;
  const int32_t home = s.ContentHomeTop(), end = s.ContentEndTop();
  // The track lies between the two square buttons.
  const int32_t track = Height() - 2 * Width();
  // ContentEndTop never exceeds home, so end equals home exactly when the content fits the view.
  if (end >= home || track <= 4) {
    Thumb->SetVisible(false);
    return;
  }
  const int32_t content = s.ClientPanel->Height();
  const int32_t view = s.Height() - s.ClientOffset - 1;
  // The thumb's length is the view's share of the content, at least one bar width. Example: track
  // 178, view 199, content 800 gives 178*199/800 = 44. The 64-bit product keeps large sizes from
  // overflowing.
  const int32_t length = std::clamp(
      static_cast<int32_t>(static_cast<int64_t>(track) * view / content), Width(), track);
  // Clamped because held scrolling can pull the content past home. Example: with length 44, home
  // 101 and end -500, an offset of 300 gives pos 134*300/601 = 66, and the full 601 gives 134, the
  // track's bottom.
  const int32_t offset = std::clamp(home - s.ClientPanel->Top(), 0, home - end);
  const int32_t pos =
      static_cast<int32_t>(static_cast<int64_t>(track - length) * offset / (home - end));
  Thumb->SetLeft(Left());
  Thumb->SetWidth(Width());
  Thumb->SetTop(Top() + Width() + pos);
  Thumb->SetHeight(length);
  Thumb->SetVisible(true);
}

// Scrolling with a held button happens only in frames in which the bar paints, 2 pixels each.
void TLxScrollBar::Paint() {
  if (!PaintControl()) return;
  if (ScrollControl) {
    if (UpButton->Pressed()) ScrollControl->ScrollUp();
    if (DownButton->Pressed()) ScrollControl->ScrollDown();
  }
  LayoutThumb();
}

void TLxScrollBar::DoMouseDown() {
  TLxControl::DoMouseDown();
  if (!ScrollControl || !Engine || !Thumb->Visible()) return;
  const int32_t y = Engine->MouseDownY;
  // A press between the thumb's top and bottom pages nothing.
  if (y < Thumb->Top()) {
    ScrollControl->ScrollPage(-1);
  } else if (y > Thumb->Top() + Thumb->Height()) {
    ScrollControl->ScrollPage(1);
  }
  LayoutThumb();
}

// ---- TLxScrollControl ----

TLxScrollControl::TLxScrollControl(TLxComponent* owner) : TLxPanel(owner) {
  // Paint renders the client panel and the bar itself, so that the client can be clipped to the
  // inside.
  PaintChildren = false;
  Border = true;
  SetBorderColor4({0x000000FFu, 0x000000FFu, 0x000000FFu, 0x000000FFu});
  ClientPanel = new TLxPanel(this);
  ClientPanel->SetParent(this);
  ClientPanel->HitTest = false;
  ClientPanel->SetAlpha(0);
  ScrollBar = new TLxScrollBar(this, this);
  ScrollBar->SetParent(this);
  // Layout waits until both children exist; LayoutClient returns at once while either is null.
  LayoutClient();
}

int32_t TLxScrollControl::ContentEndTop() const {
  // This is the top at which the content's bottom meets the control's bottom. The min keeps it at
  // or below home, so std::clamp in ScrollPage and ScrollRows gets an ordered range. Example: Top
  // 100, Height 200, ClientOffset 0 and content 800 high give home 101 and end -500.
  return std::min(ContentHomeTop(), Top() + Height() - ClientPanel->Height());
}

void TLxScrollControl::LayoutClient() {
  if (!ClientPanel || !ScrollBar) return;
  ScrollBar->SetWidth(FScrollBarWidth);
  // Each call puts the content back at its home top. Example: Width 200 and bar 10 give a client
  // 187 wide from Left+1, and the bar from Left+189 up to the right border.
  ClientPanel->SetLeft(Left() + 1);
  ClientPanel->SetTop(Top() + 1 + ClientOffset);
  ClientPanel->SetWidth(Width() - ScrollBar->Width() - 3);
  ScrollBar->SetLeft(Left() + ClientPanel->Width() + 2);
  ScrollBar->SetTop(Top() + 2 + ClientOffset);
  ScrollBar->SetHeight(Height() - (ClientOffset + 2));
  ScrollBar->SetWidth(FScrollBarWidth);
}

void TLxScrollControl::SetScrollBarWidth(int32_t value) {
  if (value <= 0 || value == FScrollBarWidth) return;
  FScrollBarWidth = value;
  SetWidth(Width());  // lays the client out again (a list's rows follow)
}

void TLxScrollControl::ScrollUp() {
  // Held scrolling is not clamped to home; LayoutThumb clamps the overshoot when it places the
  // thumb.
  if (ClientPanel->Top() < Top() + Overscroll) ClientPanel->SetTop(ClientPanel->Top() + ScrollStep);
}

void TLxScrollControl::ScrollDown() {
  if (ClientPanel->Top() + ClientPanel->Height() > Top() + Height())
    ClientPanel->SetTop(ClientPanel->Top() - ScrollStep);
}

void TLxScrollControl::ScrollPage(int32_t direction) {
  const int32_t view = Height() - ClientOffset - 2;
  // A negative direction moves the content down by one view; Height 200 with ClientOffset 0 gives
  // a view of 198.
  const int32_t top = ClientPanel->Top() - (direction < 0 ? -view : view);
  ClientPanel->SetTop(std::clamp(top, ContentEndTop(), ContentHomeTop()));
}

void TLxScrollControl::ScrollRows(int32_t rows) {
  const int32_t top = ClientPanel->Top() - rows * RowHeight();
  ClientPanel->SetTop(std::clamp(top, ContentEndTop(), ContentHomeTop()));
  // The thumb is placed at once instead of waiting for the bar's next paint.
  ScrollBar->LayoutThumb();
}

void TLxScrollControl::ScrollHome() {
  ClientPanel->SetTop(ContentHomeTop());
  ScrollBar->LayoutThumb();
}

void TLxScrollControl::Paint() {
  if (!PaintControl()) return;
  if (Engine) {
    const int32_t top = Top() + ClientOffset + 1;
    // The clip starts below the top border and ClientOffset. Without an Engine the client renders
    // unclipped; the bar renders after the reset, so it is never clipped.
    Engine->SetClipRect({Left() + 1, top, Left() + Width() - 1, top + Height() - ClientOffset});
  }
  ClientPanel->Render();
  if (Engine) Engine->ResetClipRect();
  ScrollBar->Render();
}

void TLxScrollControl::ApplySubTextures(TLxScene& scene) {
  ApplyCommonTexture(scene, ScrollBar, "IMG_SCROLLBAR");
  ApplyCommonTexture(scene, ScrollBar->UpButton, "BTN_SCROLLUP");
  ApplyCommonTexture(scene, ScrollBar->DownButton, "BTN_SCROLLDOWN");
  ApplyCommonTexture(scene, ScrollBar->Thumb, "IMG_SCROLLTHUMB");
}

}  // namespace lx
