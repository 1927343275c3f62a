#include "gui/lxframe.h"

#include "gui/lxcontrols.h"
#include "gui/lxhost.h"
#include "shell/lxcore.h"

namespace lx {

TLxFrame::TLxFrame(TLxComponent* mainScene) : TLxScene(mainScene) {
  SetVisible(true);
  Hidden = false;  // a frame is shown from the start; its parts fade in with ShowModal
  SetSceneName("COMMON");

  // The darkening layer fades in slowly, one alpha unit per frame.
  Background->SetVisible(false);
  Background->SetFadeIn(true);
  Background->SetFadeSpeed(0);

  Window = Add<TLxImage>("IMG_FRAME");
  Window->SetVisible(false);
  Window->SetFadeIn(true);
  Container = Window;

  TaskBar = Add<TLxImage>("IMG_TASKBAR", Window);
  TaskBar->SetVisible(false);
  TaskBar->SetFadeIn(true);

  WindowLogo = Add<TLxImage>("IMG_WINDOWLOGO", Window);
  WindowLogo->SetVisible(false);
  WindowLogo->SetFadeSpeed(2);
  WindowLogo->SetFadeIn(true);
  WindowLogo->SetAnimate(true);
  WindowLogo->Texture.SetGroup("COMMON");

  Caption = Add<TLxLabel>("LBL_WINDOWCAPTION", "", Window);

  ModalResult = mrNone;
  Closed = false;
}

void TLxFrame::UseOwnWindowPicture() {
  Window->Texture.SetGroup(SceneName());
}

int32_t TLxFrame::ShowModal() {
  // The screen is dimmed once: a frame opened over another frame leaves it as the first one
  // darkened it instead of laying a second layer over it.
  const bool overAFrame = Host && dynamic_cast<TLxFrame*>(Host->GetInputRoot()) != nullptr;
  Background->SetVisible(!overAFrame);
  Window->SetVisible(true);
  TaskBar->SetVisible(true);
  WindowLogo->SetVisible(true);
  if (!Host) return ModalResult;

  SavedInputRoot = Host->GetInputRoot();
  // Either may die inside the loop (a handler frees the frame, or the frame that opened this
  // one); neither is touched afterwards then.
  const TLxComponentGuard self(this);
  const TLxComponentGuard saved(SavedInputRoot);
  TLxCustomControl* const restore = SavedInputRoot;
  Host->SetInputRoot(this);
  // The window's buttons can be hit only once it has faded in; a press made on a button's
  // place before that is the button's click as soon as it can be.
  uint32_t presses = Engine ? Engine->MousePresses : 0;
  bool early = false;
  int32_t earlyX = 0, earlyY = 0;
  while (self.Alive() && !Closed && Host->HandleMessage()) {
    if (!self.Alive() || Closed || !Engine) continue;
    if (Engine->MousePresses != presses) {
      presses = Engine->MousePresses;
      early = !Window->Visible();
      earlyX = Engine->MouseDownX;
      earlyY = Engine->MouseDownY;
    }
    if (early && Window->Visible()) {
      early = false;
      if (auto* button = dynamic_cast<TLxButton*>(ControlAt(earlyX, earlyY)))
        if (button->OnClick) button->OnClick(button);
    }
  }
  Host->SetInputRoot(saved.Alive() ? restore : Host->GetMainScene());
  return self.Alive() ? ModalResult : mrNone;
}

}  // namespace lx
