/*
 * Drop-down menus are built as a tree of buttons. A TLxMenu is its own Menu at level 0, and
 * AddItem hangs each item under its parent one level deeper while sharing the root menu. The
 * root's Popup sets OpenLevel to 1, shows its direct items and registers itself as the host's open
 * pop-up. An item's Popup raises OpenLevel to one past its own level and shows its children.
 * CloseMenu resets OpenLevel and hides the root's direct children, and leaving any item clears the
 * menu's Opened flag.
 */
#include "gui/lxmenus.h"

#include "base/lxlog.h"
#include "gui/lxhost.h"
#include "persistence/lxstore.h"
#include "shell/lxaudio.h"

namespace lx {

// ---- TLxMenuItem ----

TLxMenuItem::TLxMenuItem(TLxComponent* owner) : TLxButton(owner) {
  SetFadeIn(true);
  SetFadeOut(false);
  // Shown and hidden at once: the button's fading SetVisible is passed over on purpose.
  TLxCustomControl::SetVisible(false);  // NOLINT(bugprone-parent-virtual-call)
}

void TLxMenuItem::DoMouseEnter() {
  TLxControl::DoMouseEnter();
}

void TLxMenuItem::DoMouseLeave() {
  TLxControl::DoMouseLeave();
  // Any item the pointer leaves clears the flag for the whole menu, not just for its own branch.
  if (Menu) Menu->Opened = false;
}

void TLxMenuItem::ReadThemeKeys(const TLxStore& theme, const std::string& section) {
  TopRelativeToMenu = theme.ReadInteger(section, "TopRelativeToMenu", TopRelativeToMenu);
  LeftRelativeToMenu = theme.ReadInteger(section, "LeftRelativeToMenu", LeftRelativeToMenu);
}

void TLxMenuItem::Popup(int32_t, int32_t) {
  if (!Menu) return;
  Menu->Opened = true;
  // Sets OpenLevel so that the ShowItems check OpenLevel >= Level + 1 passes for this item: an
  // item at level 1 sets OpenLevel 2, and 2 >= 2 shows its children.
  Menu->OpenLevel = Level + 1;
  ShowItems(false);
}

void TLxMenuItem::AddItem(TLxMenuItem* item) {
  if (!item) return;
  if (item == this) {
    Log("ERROR: Menuitem: Cannot add itself ! " + Name());
    return;
  }
  item->SetParent(this);
  item->Menu = Menu;
  item->Level = Level + 1;
  item->Font.SetName("ArialBlack");
}

void TLxMenuItem::ShowItems(bool all) {
  // With all false, a child shows if its level is open or this item is under the pointer.
  // Otherwise it is hidden again.
  const bool levelOpen = Menu && Menu->OpenLevel >= Level + 1;
  for (int32_t i = 0; i < ControlCount(); ++i)
    Controls(i)->SetVisible(all || levelOpen || MouseOver());
}

// ---- TLxMenu ----

TLxMenu::TLxMenu(TLxComponent* owner) : TLxMenuItem(owner) {
  Menu = this;
  Level = 0;
  OpenOnHover = false;
  SetFadeIn(false);
  SetFadeOut(false);
  TLxCustomControl::SetVisible(true);  // NOLINT(bugprone-parent-virtual-call)
}

void TLxMenu::Popup(int32_t, int32_t) {
  OpenLevel = 1;
  Opened = true;
  ShowItems(true);
  if (Host) Host->SetOpenPopup(this);
  if (Sounds) Sounds->PlaySound("SND_MENU");
  if (OnPopup) OnPopup(this);
}

void TLxMenu::CloseMenu() {
  OpenLevel = 0;
  Opened = false;
  for (int32_t i = 0; i < ControlCount(); ++i) Controls(i)->SetVisible(false);
  // OpenLevel is already 0 here, so this drops the roll-over look and clears Opened just as an
  // ordinary leave does.
  TLxMenuItem::DoMouseLeave();
}

void TLxMenu::DoMouseEnter() {
  const auto* open = dynamic_cast<const TLxMenu*>(Host ? Host->GetOpenPopup() : nullptr);
  // Menus left at the default MenuBarGroup 0 all count as one bar. For example, with menu A open,
  // pointing at any other group-0 menu opens that menu instead.
  const bool barActive = open && open->MenuBarGroup == MenuBarGroup;
  if (OpenOnHover || barActive) Popup();
  TLxMenuItem::DoMouseEnter();
}

void TLxMenu::DoMouseUp() {
  if (!OpenOnHover) Popup();
  TLxMenuItem::DoMouseUp();
}

void TLxMenu::DoMouseLeave() {
  // While the menu is open, leaving it is ignored, so the pointer can move onto the items without
  // closing the roll-over state.
  if (OpenLevel == 0) TLxMenuItem::DoMouseLeave();
}

}  // namespace lx
