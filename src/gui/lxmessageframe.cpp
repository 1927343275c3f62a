/*
 * Builds a message dialog in the "DIALOGS" scene: a label with the text, plus one button for each
 * of the Yes, No, Ok and Cancel bits set in buttons, each closing the frame with its own result.
 * The theme is loaded after every control exists.
 */
#include "gui/lxmessageframe.h"

#include "gui/lxcontrols.h"
#include "persistence/lxsettings.h"

namespace lx {

TframeMessage::TframeMessage(TLxComponent* mainScene, int32_t kind, int32_t buttons,
                             int32_t helpContext, const std::string& text)
    : TLxFrame(mainScene) {
  (void)kind;
  (void)helpContext;
  SetSceneName("DIALOGS");
  MessageLabel = Add<TLxLabel>("LBL_MESSAGE", text);

  struct TButtonKind {
    int32_t Bit;
    const char* Name;
    const char* Caption;
    int32_t Result;
    TLxButton* TframeMessage::*Field;
  };
  // Buttons are created in this fixed order, whatever order the bits were combined in.
  static constexpr TButtonKind kinds[] = {
      {mbYes, "BTN_YES", "YES", mrYes, &TframeMessage::BtnYes},
      {mbNo, "BTN_NO", "NO", mrNo, &TframeMessage::BtnNo},
      {mbOk, "BTN_OK", "OK", mrOk, &TframeMessage::BtnOk},
      {mbCancel, "BTN_CANCEL", "CANCEL", mrCancel, &TframeMessage::BtnCancel},
  };
  for (const TButtonKind& k : kinds) {
    if (!(buttons & k.Bit)) continue;
    auto* button = Add<TLxButton>(k.Name, k.Caption);
    const int32_t result = k.Result;
    // The result is captured by value, so each button closes with its own result, not with the
    // result of the last loop pass.
    button->OnClick = [this, result](TLxCustomControl*) { CloseWith(result); };
    // The pointer to member stores the new button in its matching named field.
    this->*k.Field = button;
  }
  LoadTheme(Settings ? Settings->ThemeName : std::string());
}

}  // namespace lx
