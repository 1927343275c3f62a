#include "gui/lxcontrols_panel.h"

#include <typeinfo>

namespace lx {

// Subclasses paint more (their own Paint) and are drawn every frame.
bool TLxPanel::AppendStaticLook(std::string& key) const {
  return typeid(*this) == typeid(TLxPanel) && AppendControlLook(key);
}

TLxPanel::TLxPanel(TLxComponent* owner) : TLxControl(owner) {}

}  // namespace lx
