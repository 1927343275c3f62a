// A fingerprint of the running program's behaviour: its own code and data, and the identity of
// every shared library it loaded. Debug information, comments and the build's own identifier
// stay out of it, so rebuilding the same code keeps the fingerprint, while any change to what
// the program computes (a function, a constant, a compiler flag, a library) changes it.
#pragma once

#include <string>

namespace helpgen {

// 16 hexadecimal digits; "" when the program's file cannot be read.
std::string ProgramFingerprint();

}  // namespace helpgen
