/*
 * Runs the themed control's per-frame life. BeforePaint steps the effect run state, Paint calls
 * PaintControl, which advances fade and fly transitions, steps the texture animation and draws the
 * texture or a plain rectangle, and AfterPaint frames the border. SetVisible starts the
 * transitions and PaintControl ends them: it clears InTransition and, for fade-ins and fly-ins,
 * completes the base visibility that SetVisible held back. Corner alphas are kept apart from
 * corner colours, and ApplyAlpha writes them into the colours' top bytes whenever either changes.
 * SetTop and SetLeft carry DrawTop/DrawLeft and the children's home positions along with the
 * control.
 */
#include "gui/lxcontrols_control.h"

#include <algorithm>
#include <typeinfo>

#include "base/lxutils.h"
#include "gui/lxhost.h"
#include "shell/lxcore.h"

namespace lx {

namespace {

// Alpha units (fades) or pixels (flies) per frame of a speed value 0..4; others 10.
int32_t TransitionStep(int32_t speed) {
  // Indexed by speed. Speed 2 gives 10 per frame, so a fade-in to alpha 255 ends on the 26th frame
  // (260 >= 255).
  static constexpr int32_t steps[] = {1, 5, 10, 20, 35};
  return speed >= 0 && speed <= 4 ? steps[speed] : 10;
}

int32_t ScreenWidth() {
  // With no engine, an 800x600 screen is assumed; the screen size decides where flies start and
  // where fly-outs end.
  return Engine ? Engine->Width : 800;
}

int32_t ScreenHeight() {
  return Engine ? Engine->Height : 600;
}

}  // namespace

// ---- TLxControl ----

TLxControl::TLxControl(TLxComponent* owner) : TLxCustomControl(owner) {
  SetParent(nullptr);
  SetFadeSpeed(2);
  SetFlySpeed(2);
  // Without an engine, TextureList stays null and LoadTexture looks for the engine's list again on
  // each load.
  if (Engine) TextureList = Engine->Textures.get();
  // Any change to the texture description rebinds it. The destructor clears this callback so that
  // it cannot reach a destroyed control.
  Texture.OnChange = [this](TLxTextureInfo*) { LoadTexture(); };
  // FFadeIn is off and FFlyIn is 0 here, so this either returns early or makes the base visible at
  // once with the corner alphas re-applied.
  SetVisible(true);
}

TLxControl::~TLxControl() {
  Texture.OnChange = nullptr;
}

void TLxControl::BeforePaint() {
  TLxCustomControl::BeforePaint();
  // Effects step after the base's own preparation, before anything is drawn.
  RunEffects();
}

bool TLxControl::PaintControl() {
  // Every corner rises by the step, but only the top-left corner decides the end; then all four
  // snap to FAlpha4.
  if (FFadingIn) {
    for (int32_t& a : FFadeAlpha4) a += FFadeStep;
    if (FFadeAlpha4[0] >= FAlpha4[0]) {
      FFadeAlpha4 = FAlpha4;
      FFadingIn = false;
      InTransition = false;
      // SetVisible held back the base visibility until the fade-in finished.
      TLxCustomControl::SetVisible(true);
    }
    ApplyAlpha(FFadeAlpha4);
  }
  if (FFadingOut) {
    for (int32_t& a : FFadeAlpha4) a -= FFadeStep;
    // Ends once the top-left alpha reaches 0. Returning false tells callers that nothing more of
    // the control is drawn this frame.
    if (FFadeAlpha4[0] <= 0) {
      FFadingOut = false;
      InTransition = false;
      return false;
    }
    ApplyAlpha(FFadeAlpha4);
  }
  if (FFlyingIn) {
    // Toward never overshoots, so the control lands exactly on HomeTop/HomeLeft and the test below
    // can match.
    SetTop(Toward(Top(), HomeTop, FFlyStep));
    SetLeft(Toward(Left(), HomeLeft, FFlyStep));
    if (Top() == HomeTop && Left() == HomeLeft) {
      FFlyingIn = false;
      InTransition = false;
      TLxCustomControl::SetVisible(true);
    }
  }
  if (FFlyingOut) {
    bool flying = false;
    // Direction 1 goes right, 2 left, 3 down and 4 up. The fly ends when the control is fully off
    // screen, for example with direction 1 when Left reaches 800 on an 800-wide screen. Any other
    // value ends it at once.
    switch (FFlyOut) {
      case 1:
        SetLeft(Left() + FFlyStep);
        flying = Left() < ScreenWidth();
        break;
      case 2:
        SetLeft(Left() - FFlyStep);
        flying = Left() > -Width();
        break;
      case 3:
        SetTop(Top() + FFlyStep);
        flying = Top() < ScreenHeight();
        break;
      case 4:
        SetTop(Top() - FFlyStep);
        flying = Top() > -Height();
        break;
      default:
        break;
    }
    if (!flying) {
      FFlyingOut = false;
      InTransition = false;
      // Back at home, so a later show starts from the control's layout position.
      SetTop(HomeTop);
      SetLeft(HomeLeft);
      return false;
    }
  }
  // Without a bound texture, the animation counter is not advanced either.
  if (!FTextureLoaded) {
    DrawPlain();
    return true;
  }
  // With the default period of 60, the pattern changes on every 60th textured frame.
  if (FAnimate && ++FAnimationCounter == AnimationPeriod) {
    FAnimationCounter = 0;
    NextPattern();
  }
  DrawTexture();
  return true;
}

void TLxControl::Paint() {
  // The result is dropped here; subclasses that draw more use it to skip their extra drawing.
  PaintControl();
}

void TLxControl::AfterPaint() {
  TLxCustomControl::AfterPaint();
  // SetBorderColor4 forces the border colours' alpha to 255, so the frame is always opaque.
  if (Border && Engine) {
    const TLxRect r = {Left(), Top(), Left() + Width(), Top() + Height()};
    Engine->FrameRect(r, FBorderColor4.data(), DrawOpOpaque);
  }
}

bool TLxControl::AppendControlLook(std::string& key) const {
  // Anything that changes from frame to frame makes the look non-static, and then no key is built.
  if (FFadingIn || FFadingOut || FFlyingIn || FFlyingOut || FAnimate) return false;
  const TLxEffects& run = FEffects[EffectRunState];
  // Only idle or holding effect states leave the control unchanged between frames.
  for (const int32_t state :
       {run.ScrollState, run.ColorState, run.TextColorState, run.AlphaState, run.GrowState})
    if (state != EffectIdle && state != EffectHolding) return false;
  AppendLook(key, Left());
  AppendLook(key, Top());
  AppendLook(key, Width());
  AppendLook(key, Height());
  AppendLook(key, Clip);
  AppendLook(key, DrawLeft);
  AppendLook(key, DrawTop);
  AppendLook(key, FColor4);
  AppendLook(key, Border);
  AppendLook(key, FBorderColor4);
  AppendLook(key, FTextureLoaded);
  AppendLook(key, FAutosize);
  AppendLook(key, FTileColumns);
  AppendLook(key, FTileRows);
  AppendLook(key, FTextureScaleMode);
  AppendLook(key, FAlignment);
  AppendLook(key, FLayout);
  // The texture pointer, its picture stamp and its pattern size go into the key, so a rebound or
  // changed texture gives a different key.
  const TLxDUDTexture* texture = FTextureLoaded ? Texture.Texture : nullptr;
  AppendLook(key, texture);
  if (texture) {
    AppendLook(key, texture->PictureStamp());
    AppendLook(key, texture->PatternWidth);
    AppendLook(key, texture->PatternHeight);
  }
  return true;
}

bool TLxControl::AppendStaticLook(std::string& key) const {
  // Matches the exact type only; a subclass gets false unless it overrides this.
  return typeid(*this) == typeid(TLxControl) && AppendControlLook(key);
}

void TLxControl::DoMouseEnter() {
  TLxCustomControl::DoMouseEnter();
  // The guard lets the code check after ShowHint whether this control still exists before it
  // starts effects on it.
  TLxComponentGuard self(this);
  if (Host) Host->ShowHint(this);
  if (self.Alive()) StartEffect(EffectRollOver);
}

void TLxControl::DoMouseLeave() {
  TLxCustomControl::DoMouseLeave();
  // Not immediate, so the roll-over effects run back gradually.
  StopEffect(EffectRollOver, false);
}

void TLxControl::SetTop(int32_t value) {
  // Moving from 100 to 130 shifts DrawTop and every child control's HomeTop by 30, so textures and
  // pending child flies move with the control.
  const int32_t delta = value - Top();
  if (delta == 0) return;
  DrawTop += delta;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* child = dynamic_cast<TLxControl*>(Controls(i))) child->HomeTop += delta;
  TLxCustomControl::SetTop(value);
}

void TLxControl::SetLeft(int32_t value) {
  const int32_t delta = value - Left();
  if (delta == 0) return;
  DrawLeft += delta;
  for (int32_t i = 0; i < ControlCount(); ++i)
    if (auto* child = dynamic_cast<TLxControl*>(Controls(i))) child->HomeLeft += delta;
  TLxCustomControl::SetLeft(value);
}

void TLxControl::StopFadeIn() {
  if (!FFadingIn) return;
  FFadingIn = false;
  InTransition = false;
}

void TLxControl::StopFadeOut() {
  if (!FFadingOut) return;
  FFadingOut = false;
  InTransition = false;
}

void TLxControl::StopFlyIn() {
  if (!FFlyingIn) return;
  FFlyingIn = false;
  InTransition = false;
  // Stopping a fly-in snaps the control straight to its home.
  SetTop(HomeTop);
  SetLeft(HomeLeft);
}

void TLxControl::StopFlyOut() {
  if (!FFlyingOut) return;
  FFlyingOut = false;
  InTransition = false;
  SetTop(HomeTop);
  SetLeft(HomeLeft);
}

void TLxControl::SetVisible(bool value) {
  if (value) {
    // Showing cancels running hide transitions, and hiding cancels show transitions, even when the
    // visibility does not change.
    StopFadeOut();
    StopFlyOut();
  } else {
    StopFadeIn();
    StopFlyIn();
  }
  if (value == Visible()) return;
  if (!value) {
    if (FFadeOut) {
      FFadeAlpha4 = FAlpha4;
      FFadingOut = true;
      InTransition = true;
    }
    // An existing fly-out keeps the home it recorded.
    if (FFlyOut != 0 && !FFlyingOut) {
      HomeTop = Top();
      HomeLeft = Left();
      FFlyingOut = true;
      InTransition = true;
    }
    // The base is hidden at once; showing, by contrast, waits for its transition to end.
    TLxCustomControl::SetVisible(false);
    return;
  }
  if (FFadeIn) {
    // The fade-in starts from fully transparent.
    FFadeAlpha4 = {0, 0, 0, 0};
    FFadingIn = true;
  } else {
    // A fade-out may have left the corner alphas low: a control shown without a fade-in comes
    // back with its own alphas.
    ApplyAlpha(FAlpha4);
  }
  if (FFlyIn != 0 && !FFlyingIn) {
    // The home is recorded before the control is moved off screen. Direction 1 starts at -Width
    // (left of the screen), 2 at the right edge, 3 above and 4 below.
    HomeTop = Top();
    HomeLeft = Left();
    switch (FFlyIn) {
      case 1:
        SetLeft(-Width());
        break;
      case 2:
        SetLeft(ScreenWidth());
        break;
      case 3:
        SetTop(-Height());
        break;
      case 4:
        SetTop(ScreenHeight());
        break;
      default:
        break;
    }
    FFlyingIn = true;
  }
  // While a transition is pending, the base visibility waits for PaintControl to end it.
  if (FFadeIn || FFlyIn != 0) {
    InTransition = true;
  } else {
    TLxCustomControl::SetVisible(true);
  }
}

int32_t TLxControl::Toward(int32_t value, int32_t target, int32_t step) {
  // Toward(5, 12, 10) gives 12 and Toward(30, 12, 10) gives 20.
  if (value < target) return value + std::min(step, target - value);
  if (value > target) return value - std::min(step, value - target);
  return value;
}

void TLxControl::SetColor4(const TLxColors4& value) {
  FColor4 = value;
  // The new colours' own top bytes are overwritten by FAlpha4.
  ApplyAlpha(FAlpha4);
}

void TLxControl::SetAlpha(int32_t value) {
  FAlpha = value;
  FAlpha4 = {value, value, value, value};
  ApplyAlpha(FAlpha4);
}

void TLxControl::SetAlignment(int32_t value) {
  FAlignment = value;
}

void TLxControl::SetLayout(int32_t value) {
  FLayout = value;
}

void TLxControl::ApplyAlpha(const TLxAlphas4& alphas) {
  for (size_t i = 0; i < 4; ++i) {
    // Alpha 300 becomes 255 and -5 becomes 0; the low 24 colour bits are kept.
    const auto a = static_cast<TLxColor>(std::clamp(alphas[i], 0, 255));
    FColor4[i] = (a << 24) | (FColor4[i] & 0x00FFFFFFu);
  }
}

void TLxControl::SetAlpha4(const TLxAlphas4& value) {
  FAlpha4 = value;
  ApplyAlpha(FAlpha4);
}

void TLxControl::SetColor(TLxColor value) {
  FColor = value;
  FColor4 = {value, value, value, value};
  ApplyAlpha(FAlpha4);
}

void TLxControl::SetBorderColor4(const TLxColors4& value) {
  for (size_t i = 0; i < 4; ++i) FBorderColor4[i] = value[i] | 0xFF000000u;
}

void TLxControl::SetFadeSpeed(int32_t value) {
  FFadeSpeed = value;
  FFadeStep = TransitionStep(value);
}

void TLxControl::SetFlySpeed(int32_t value) {
  FFlySpeed = value;
  FFlyStep = TransitionStep(value);
}

void TLxControl::SetAnimate(bool value) {
  FAnimate = value;
  // The counter is reset, so the first change comes a full period after turning it on.
  FAnimationCounter = 0;
}

void TLxControl::SetPattern(int32_t pattern) {
  Texture.SetFrame(pattern);
}

void TLxControl::NextPattern() {
  Texture.SetFrameIndex(Texture.FrameIndex() + 1);
  // The explicit load reports whether the new index has a texture; if not, the cycle restarts at
  // pattern 1.
  if (LoadTexture() != TextureFound) SetPattern(1);
}

int32_t TLxControl::LoadTexture() {
  TLxTextureList* list = TextureList ? TextureList : (Engine ? Engine->Textures.get() : nullptr);
  TLxDUDTexture* found = list ? list->Get(Texture) : nullptr;
  // On a miss, PaintControl draws the plain rectangle instead.
  if (!found) {
    Texture.Texture = nullptr;
    FTextureLoaded = false;
    return TextureNotFound;
  }
  Texture.Texture = found;
  if (FAutosize) {
    SetWidth(found->ImageWidth);
    SetHeight(found->ImageHeight);
  }
  // Tile counts round up: a 600x256 image gives 3 columns and 1 row of 256-pixel pieces.
  FTileColumns = CeilDiv(found->ImageWidth, TilePieceSize);
  FTileRows = CeilDiv(found->ImageHeight, TilePieceSize);
  FTextureLoaded = true;
  return TextureFound;
}

void TLxControl::DrawPlain() {
  if (!Engine) return;
  const TLxRect r = {Left(), Top(), Left() + Width(), Top() + Height()};
  Engine->FillRect(r, FColor4.data(), DrawOpBlend);
}

void TLxControl::DrawTexture() {
  const TLxDUDTexture* texture = Texture.Texture;
  if (!Engine || !texture) return;
  const int32_t pw = texture->PatternWidth, ph = texture->PatternHeight;
  int32_t w = pw, h = ph, dx = 0, dy = 0;
  // Scaling and alignment apply only to an untiled texture that is not autosized; tiled textures
  // draw every piece at pattern size from the origin.
  if (!FAutosize && FTileColumns <= 1 && FTileRows <= 1) {
    // Mode 1 stretches the texture to the control, mode 2 fits it inside while keeping its aspect,
    // and any other mode keeps the pattern size.
    if (FTextureScaleMode == 1) {
      w = Width();
      h = Height();
    } else if (FTextureScaleMode == 2 && pw > 0 && ph > 0) {
      // Single precision, as the look of fitted textures depends on it.
      const float sx = static_cast<float>(Width()) / static_cast<float>(pw);
      const float sy = static_cast<float>(Height()) / static_cast<float>(ph);
      // A 200x100 control with a 100x100 pattern gives sx 2 and sy 1, so w = 100 and h = 100,
      // which leaves 100 pixels for the alignment.
      if (sx >= sy) {
        w = RoundUp(static_cast<float>(pw) * sy);
        h = Height();
      } else {
        w = Width();
        h = RoundUp(static_cast<float>(ph) * sx);
      }
    }
    // These are offsets from DrawLeft/DrawTop: alignment 1 is right and 2 is centre; layout 1 is
    // centre and 2 is bottom.
    if (FAlignment == 1) {
      dx = Width() - w;
    } else if (FAlignment == 2) {
      dx = TruncDiv(Width() - w, 2);
    }
    if (FLayout == 1) {
      dy = TruncDiv(Height() - h, 2);
    } else if (FLayout == 2) {
      dy = Height() - h;
    }
  }
  for (int32_t i = 0; i < FTileRows; ++i) {
    for (int32_t j = 0; j < FTileColumns; ++j) {
      const int32_t x = DrawLeft + dx + TilePieceSize * j;
      const int32_t y = DrawTop + dy + TilePieceSize * i;
      const TLxQuad quad = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
      // Piece i * columns + j is drawn, row by row, tinted by the corner colours.
      Engine->TexMap(texture, quad, i * FTileColumns + j, FColor4.data(), DrawOpBlendModulate);
    }
  }
}

void TLxControl::StartEffect(int32_t group) {
  // Starts, stops and runs all act on the EffectRunState slot, passing the group along.
  FEffects[EffectRunState].Start(*this, group);
}

void TLxControl::StopEffect(int32_t group, bool immediate) {
  FEffects[EffectRunState].Stop(*this, group, immediate);
}

void TLxControl::StartCustomEffect(int32_t n) {
  // Custom effects 1..3 map to groups 2..4; any other n does nothing.
  if (n >= 1 && n <= 3) StartEffect(n + 1);
}

void TLxControl::StopCustomEffect(int32_t n, bool immediate) {
  if (n >= 1 && n <= 3) StopEffect(n + 1, immediate);
}

void TLxControl::RunEffects() {
  FEffects[EffectRunState].Run(*this);
}

}  // namespace lx
