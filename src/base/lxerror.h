// Every run-time failure of the program derives from ELxError; the message loop logs and goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace lx {

class ELxError : public std::runtime_error {
 public:
  explicit ELxError(const std::string& message) : std::runtime_error(message) {}
};

// Thrown by a nested message loop once the program is ending, and caught by the top-level loop:
// the work that started the nested loop (a deal, a spin, a payout) must not carry on. Not an
// ELxError, so that handlers that log errors and go on let it pass.
class ELxTerminated {};

// Thrown by a nested message loop whose owner was closed while the loop ran (a machine left from
// inside one of its own waits): the rest of the owner's work is dropped, and the message loop or
// frame that started it goes on quietly. Not an ELxError either: it is not a failure.
class ELxAbandoned {};

}  // namespace lx
