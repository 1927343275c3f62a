/*
 * Runs a figures tool: it finds --out and --cache among the arguments, looks for the text saved
 * under the program fingerprint in the cache folder, and computes the text only when that file is
 * missing or fails valid. The text, cached or fresh, is then written atomically to --out.
 */
#include "figurecache.h"

#include <cstdio>
#include <optional>

#include "base/lxfiles.h"
#include "programfingerprint.h"

namespace helpgen {

int RunCachedFigures(const char* tool, int argc, char** argv,
                     const std::function<std::string()>& compute,
                     const std::function<bool(const std::string&)>& valid) {
  std::string out, cache;
  // Arguments are taken in key and value pairs from argv[1]; an unknown key is skipped, and a
  // repeated key keeps its last value.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--out") out = argv[i + 1];
    if (key == "--cache") cache = argv[i + 1];
  }
  if (out.empty() || cache.empty()) {
    std::fprintf(stderr, "usage: %s --out <file> --cache <folder>\n", tool);
    return 2;
  }
  const std::string fingerprint = ProgramFingerprint();
  const std::string cached = cache + "/" + fingerprint + ".txt";
  std::optional<std::string> text;
  // An empty fingerprint bypasses the cache in both directions, so each such run computes the
  // figures afresh.
  if (!fingerprint.empty()) {
    text = lx::ReadWholeFile(cached);
    if (text && !valid(*text)) text.reset();
  }
  if (!text) {
    text = compute();
    // A cache that cannot be written costs the next build time, not this one its figures.
    if (!fingerprint.empty() &&
        !(lx::ForceDirectories(cache) && lx::WriteFileAtomic(cached, *text)))
      std::fprintf(stderr, "%s: cannot keep the figures in %s\n", tool, cached.c_str());
  }
  if (!lx::WriteFileAtomic(out, *text)) {
    std::fprintf(stderr, "%s: cannot write %s\n", tool, out.c_str());
    return 1;
  }
  return 0;
}

}  // namespace helpgen
