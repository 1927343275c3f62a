/*
 * Splits the caption into lines, positions them inside the control and draws them after the panel
 * paint. Every setter that affects layout calls LayoutText. LayoutText rebuilds the lines in the
 * font colour, computes the text block height, the smallest line X and the widest line, then
 * recolours them through ColorLines. DrawText keeps the line alphas in step with a fade or with
 * the font alpha. In scroll mode 2 it also moves the text left by one pixel a frame and wraps it
 * back to the right edge.
 */
#include "gui/lxcontrols_label.h"

#include <algorithm>
#include <typeinfo>

#include "base/lxutils.h"
#include "shell/lxcore.h"

namespace lx {

TLxLabel::TLxLabel(TLxComponent* owner) : TLxPanel(owner) {
  // All corner alphas are 0 by default, so the background is transparent.
  SetAlpha4({0, 0, 0, 0});
  Clip = true;
  FScrollMode = 0;
  SetHeight(20);
  SetAutosize(false);
  FWordWrap = true;
  // A font change lays the text out again; a colour change only recolours the existing lines.
  Font.OnChange = [this](TLxFont*) { LayoutText(); };
  Font.OnColorChange = [this](TLxFont*) { ColorLines(); };
}

TLxLabel::~TLxLabel() {
  Font.OnChange = nullptr;
  Font.OnColorChange = nullptr;
}

const TLxBitmapFont* TLxLabel::BitmapFont() const {
  const TLxEngineFont* f = Font.EngineFont();
  return f ? f->Font.get() : nullptr;
}

void TLxLabel::SetCaption(const std::string& value) {
  if (value == FCaption) return;
  FCaption = value;
  LayoutText();
}

void TLxLabel::SetAlignment(int32_t value) {
  if (value == Alignment()) return;
  TLxPanel::SetAlignment(value);
  LayoutText();
}

void TLxLabel::SetLayout(int32_t value) {
  if (value == Layout()) return;
  TLxPanel::SetLayout(value);
  LayoutText();
}

void TLxLabel::SetWidth(int32_t value) {
  TLxPanel::SetWidth(value);
  LayoutText();
}

void TLxLabel::SetHeight(int32_t value) {
  TLxPanel::SetHeight(value);
  LayoutText();
}

void TLxLabel::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  LayoutText();
}

void TLxLabel::SetTransparent(bool value) {
  FTransparent = value;
  ApplyAlpha(Alpha4());
  // SetAlpha replaces all four corner alphas: 0 when transparent, 255 otherwise.
  SetAlpha(value ? 0 : 255);
}

void TLxLabel::SetTextOffset(int32_t value) {
  FTextOffset = value;
  for (TLxStringLine& line : FLines) line.X = value;
}

void TLxLabel::LayoutText() {
  const TLxBitmapFont* font = BitmapFont();
  // Without a bitmap font or an engine, the previous lines are kept.
  if (!font || !Engine) return;
  FLines.clear();
  const int32_t lineHeight = Engine->TextHeight(font, FCaption);
  FMaxLineWidth = 0;
  auto addLine = [&](std::string text) {
    TLxStringLine line;
    line.Text = std::move(text);
    line.Color = Font.Color();
    FLines.push_back(std::move(line));
  };
  if (FWordWrap) {
    size_t pos = 0;
    const size_t n = FCaption.size();
    while (pos < n) {
      while (pos < n && FCaption[pos] == ' ') ++pos;
      if (pos >= n) break;
      const size_t end = std::min(FCaption.find(' ', pos), n);
      std::string word = FCaption.substr(pos, end - pos);
      pos = end;
      if (FLines.empty()) {
        addLine(std::move(word));
        continue;
      }
      std::string joined = FLines.back().Text + " " + word;
      if (Engine->TextWidth(font, joined) > Width()) {
        addLine(std::move(word));
      } else {
        FLines.back().Text = std::move(joined);
      }
    }
  } else {
    addLine(FCaption);
    if (Autosize()) {
      // Stored without this label's own re-layout.
      TLxPanel::SetWidth(Engine->TextWidth(font, FCaption));
      TLxPanel::SetHeight(lineHeight);
    }
  }
  // An empty or all-space caption leaves no lines, and the previous block height and offset are
  // kept.
  if (FLines.empty()) return;

  std::vector<int32_t> widths;
  widths.reserve(FLines.size());
  for (TLxStringLine& line : FLines) {
    const int32_t w = Engine->TextWidth(font, line.Text);
    widths.push_back(w);
    if (Alignment() == 1) {
      line.X = Width() - w - 1;
    } else if (Alignment() == 2) {
      line.X = TruncDiv(Width() - w, 2);
    } else {
      line.X = 1;
    }
  }
  const auto count = static_cast<int32_t>(FLines.size());
  // Lines are 2 pixels apart: three 16-high lines give 3 * 16 + 2 * 2 = 52.
  FTextBlockHeight = count * lineHeight + 2 * (count - 1);
  int32_t y = 1;
  if (Layout() == 1) {
    // Centred in a 100-high label, that 52-high block starts at y = 24.
    y = TruncDiv(Height() - FTextBlockHeight, 2);
  } else if (Layout() == 2) {
    y = Height() - FTextBlockHeight - 1;
  }
  for (TLxStringLine& line : FLines) {
    line.Y = y;
    y += lineHeight + 2;
  }
  // The smallest X, from which scrolling starts.
  FTextOffset = FLines.front().X;
  for (const TLxStringLine& line : FLines) FTextOffset = std::min(FTextOffset, line.X);
  FMaxLineWidth = *std::max_element(widths.begin(), widths.end());
  ColorLines();
}

void TLxLabel::ColorLines() {
  // The font's colour with its separate alpha, clamped to 0..255, in the top byte.
  const TLxColor color =
      (Font.Color() & 0x00FFFFFFu) | (static_cast<TLxColor>(std::clamp(Font.Alpha, 0, 255)) << 24);
  for (TLxStringLine& line : FLines) line.Color = color;
}

void TLxLabel::DrawText() {
  const TLxBitmapFont* font = BitmapFont();
  if (!font || !Engine) return;
  if (FadingIn() || FadingOut()) {
    const auto a = static_cast<TLxColor>(std::clamp(FadeAlpha4()[0], 0, 255));
    for (TLxStringLine& line : FLines) line.Color = (line.Color & 0x00FFFFFFu) | (a << 24);
  } else if (Visible()) {
    // After a fade the lines carry its last alpha; they get the font's again.
    const auto a = static_cast<TLxColor>(std::clamp(Font.Alpha, 0, 255));
    for (const TLxStringLine& line : FLines) {
      if ((line.Color >> 24) != a) {
        ColorLines();
        break;
      }
    }
  }
  if (FScrollMode == 2) {
    // Once the offset passes minus the widest line, the text is off the left edge and restarts at
    // Width. Every line gets the same X while scrolling.
    if (FTextOffset > -FMaxLineWidth) {
      SetTextOffset(FTextOffset - 1);
    } else {
      SetTextOffset(Width());
    }
  }
  for (const TLxStringLine& line : FLines)
    Engine->TextOut(font, line.Text, Left() + line.X, Top() + line.Y, line.Color,
                    DrawOpBlendModulate);
}

bool TLxLabel::AppendStaticLook(std::string& key) const {
  // Scrolling text changes every frame, so scroll mode 2 never has a static look.
  if (typeid(*this) != typeid(TLxLabel) || FScrollMode == 2 || !AppendControlLook(key))
    return false;
  AppendLook(key, BitmapFont());
  AppendLook(key, Font.Alpha);
  for (const TLxStringLine& line : FLines) {
    AppendLook(key, line.Text);
    AppendLook(key, line.X);
    AppendLook(key, line.Y);
    AppendLook(key, line.Color);
  }
  return true;
}

void TLxLabel::Paint() {
  // The text is skipped in the frame where a fade-out or fly-out ends.
  if (PaintControl()) DrawText();
}

}  // namespace lx
