// Runs a check in every rendered frame, also inside the nested loops of a blocking wait (a deal,
// a spin, a blink), where the test's own code does not run. It starts at once and stops when it
// goes out of scope (or at Stop).
#pragma once

#include <functional>
#include <utility>

#include "gui/lxanims.h"

namespace lx::test {

struct TEveryFrame : TLxAnim {
  explicit TEveryFrame(std::function<void()> check) : Check(std::move(check)) {
    WaitForEnd = false;
    Start();
  }
  void Process() override { Check(); }
  std::function<void()> Check;
};

}  // namespace lx::test
