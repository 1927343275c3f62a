// The main program of a figures tool of the help build (slotfigures, strategycards):
// `<tool> --out <file> --cache <folder>`. The figures follow from the tool alone (the code that
// computes them and all it reads are compiled in), so they are kept in the cache folder under
// the tool's fingerprint: the same fingerprint gives the same figures, and a change that reaches
// the computation gives a new fingerprint and a new computation.
#pragma once

#include <functional>
#include <string>

namespace helpgen {

// Writes the figures to the file named by --out, from the cache when it holds a valid text for
// this program; otherwise computes them and keeps them. The exit code of the tool.
int RunCachedFigures(const char* tool, int argc, char** argv,
                     const std::function<std::string()>& compute,
                     const std::function<bool(const std::string&)>& valid);

}  // namespace helpgen
