/*
 * Holds the installed application services and sends AskUser's dialog through them.
 */
#include "gui/lxappservices.h"

#include "gui/lxframe.h"

namespace lx {

TLxAppServices* AppServices = nullptr;

int32_t AskUser(const std::string& text, int32_t buttons, int32_t kind) {
  return AppServices ? AppServices->MessageBox(text, kind, buttons) : mrNone;
}

}  // namespace lx
