/*
 * Turns a small line-based art language into cairo drawings. ParseText sorts top-level lines into
 * globals, font file names and blocks (shapes, images and other kinds such as pip tables), keeping
 * each block body as raw lines tagged file:line. Render and Draw hand a body to Painter, which for
 * every line replaces $names from the innermost scope out to the globals, resolves pick(), and
 * splits the line into positional and key=value arguments that are evaluated as expressions when
 * used. group, repeat and if push and pop scopes around their bodies; use, pips and tile() run
 * other shapes' bodies. Errors throw ArtError with the location.
 */
#include "art.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace lx::assetgen {

namespace {

// Every error goes through here, so messages read "LOCATION: what", with LOCATION usually the
// file:line of the source line; it never returns.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw ArtError(where + ": " + what);
}

// Letters, digits and underscore; used both for $variable names and for the key part of key=value
// tokens. The unsigned char cast keeps negative char values out of isalnum.
bool IsIdentChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// ---------------------------------------------------------------- numbers

class ExprParser {
 public:
  // Recursive descent, loosest binding first: comparisons, then + and -, then *, / and %, then
  // unary signs, parentheses and literals. It holds references, so both strings must outlive the
  // parser; EvalNumber keeps it a temporary. Example: "2+3*4 < 15" gives 14 < 15, that is 1.
  ExprParser(const std::string& s, const std::string& where) : s_(s), where_(where) {}
  double Parse() {
    double v = Compare();
    Skip();
    // Anything left after a full expression, such as "3 4" or "2)", is an error rather than being
    // ignored.
    if (pos_ != s_.size()) Fail(where_, "bad number '" + s_ + "'");
    return v;
  }

 private:
  void Skip() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  bool Eat(const char* op) {
    Skip();
    size_t n = std::strlen(op);
    if (s_.compare(pos_, n, op) == 0) {
      pos_ += n;
      return true;
    }
    return false;
  }
  double Compare() {
    double a = Sum();
    for (;;) {
      // Two-character operators are tried before "<" and ">", otherwise "<=" would match "<" and
      // leave "=" to fail as a number. A comparison yields 1 or 0 and chains left to right, so
      // "1<2<3" is (1) < 3, that is 1.
      if (Eat("=="))
        a = a == Sum();
      else if (Eat("!="))
        a = a != Sum();
      else if (Eat("<="))
        a = a <= Sum();
      else if (Eat(">="))
        a = a >= Sum();
      else if (Eat("<"))
        a = a < Sum();
      else if (Eat(">"))
        a = a > Sum();
      else
        return a;
    }
  }
  double Sum() {
    double a = Product();
    for (;;) {
      // Left-associative: "10-4-3" is (10-4)-3 = 3.
      if (Eat("+"))
        a += Product();
      else if (Eat("-"))
        a -= Product();
      else
        return a;
    }
  }
  // % uses fmod, so the sign follows the left operand: "-7%3" is -1.
  double Product() {
    double a = Unary();
    for (;;) {
      if (Eat("*"))
        a *= Unary();
      else if (Eat("/"))
        a /= Unary();
      else if (Eat("%"))
        a = std::fmod(a, Unary());
      else
        return a;
    }
  }
  double Unary() {
    // Signs are taken here, one at a time, so "--2" is 2 and "2--3" is 2 - (-3) = 5.
    if (Eat("-")) return -Unary();
    if (Eat("+")) return Unary();
    // A parenthesis restarts at Compare, so comparisons can sit inside sums: "(1<2)*10" is 10.
    if (Eat("(")) {
      double v = Compare();
      if (!Eat(")")) Fail(where_, "missing ) in '" + s_ + "'");
      return v;
    }
    Skip();
    const char* start = s_.c_str() + pos_;
    char* end = nullptr;
    // strtod reads the longest number at pos_, including forms such as "1e3" and ".5"; end ==
    // start means no number was found there.
    double v = std::strtod(start, &end);
    if (end == start) Fail(where_, "bad number '" + s_ + "'");
    pos_ += static_cast<size_t>(end - start);
    return v;
  }
  const std::string& s_;
  const std::string& where_;
  size_t pos_ = 0;
};

// ---------------------------------------------------------------- colours and paints

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

Rgba ParseColor(const std::string& s, const std::string& where) {
  // Only #RGB, #RRGGBB and #RRGGBBAA are accepted; every character after '#' is checked as a hex
  // digit before the length is looked at.
  if (s.empty() || s[0] != '#') Fail(where, "colour expected, got '" + s + "'");
  std::string h = s.substr(1);
  for (char c : h)
    if (HexDigit(c) < 0) Fail(where, "bad colour '" + s + "'");
  auto byte = [&](size_t i) { return (HexDigit(h[i]) * 16 + HexDigit(h[i + 1])) / 255.0; };
  Rgba c;
  if (h.size() == 3) {
    // One digit per channel is scaled by 15, so "#f80" gives r 1, g 8/15 ≈ 0.53, b 0.
    c.r = HexDigit(h[0]) / 15.0;
    c.g = HexDigit(h[1]) / 15.0;
    c.b = HexDigit(h[2]) / 15.0;
  } else if (h.size() == 6 || h.size() == 8) {
    c.r = byte(0);
    c.g = byte(2);
    c.b = byte(4);
    // The fourth pair sets alpha: "#ff000080" is red at 128/255 ≈ 0.50.
    if (h.size() == 8) c.a = byte(6);
  } else {
    Fail(where, "bad colour '" + s + "'");
  }
  return c;
}

// Splits at sep only outside parentheses, so "lin(0,0,1,1),#fff" on ',' gives "lin(0,0,1,1)" and
// "#fff". An empty string yields one empty part, never none; nothing is trimmed.
std::vector<std::string> SplitTop(const std::string& s, char sep) {
  std::vector<std::string> parts;
  int depth = 0;
  std::string cur;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == sep && depth == 0) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// ---------------------------------------------------------------- blur

void BoxBlurAlpha(std::vector<float>& a, int w, int h, int radius) {
  // Three box passes in a row approximate a Gaussian blur. Each pass blurs rows from a into tmp,
  // then columns from tmp back into a, so a holds the result after every pass. Samples past the
  // edges repeat the edge pixel.
  if (radius < 1) return;
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float acc = 0;
      // Primes the running sum with the 2*radius+1 samples around x = 0 before sliding along the
      // row.
      for (int x = -radius; x <= radius; ++x) acc += a[y * w + std::clamp(x, 0, w - 1)];
      for (int x = 0; x < w; ++x) {
        tmp[y * w + x] = acc / (2 * radius + 1);
        // Slides the window one pixel: adds the sample entering at x+radius+1 and drops the one
        // leaving at x-radius, both clamped to the row. With radius 2 each output is the mean of 5
        // samples.
        acc += a[y * w + std::min(x + radius + 1, w - 1)] - a[y * w + std::max(x - radius, 0)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float acc = 0;
      for (int y = -radius; y <= radius; ++y) acc += tmp[std::clamp(y, 0, h - 1) * w + x];
      for (int y = 0; y < h; ++y) {
        a[y * w + x] = acc / (2 * radius + 1);
        acc += tmp[std::min(y + radius + 1, h - 1) * w + x] - tmp[std::max(y - radius, 0) * w + x];
      }
    }
  }
}

// A tinted, blurred copy of the alpha of src (same size), for shadows and glows.
cairo_surface_t* ShadowOf(cairo_surface_t* src, int radius, const Rgba& c, double spread) {
  // Flush before reading the pixels directly, and mark_dirty on the new surface after writing
  // them, as cairo requires for direct pixel access. The caller owns the returned surface.
  cairo_surface_flush(src);
  int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  int stride = cairo_image_surface_get_stride(src);
  const unsigned char* p = cairo_image_surface_get_data(src);
  std::vector<float> a(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[y * w + x] = p[y * stride + x * 4 + 3] / 255.0f;
  BoxBlurAlpha(a, w, h, radius);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* q = cairo_image_surface_get_data(out);
  int ostride = cairo_image_surface_get_stride(out);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // spread scales the blurred alpha before clamping to 1, so spread 2 turns 0.3 into 0.6 and
      // widens the solid core; the colour's own alpha then scales the result.
      double al = std::min(1.0, a[y * w + x] * spread) * c.a;
      unsigned char* px = q + y * ostride + x * 4;
      // Colour channels are multiplied by the alpha because cairo's ARGB32 pixels are
      // premultiplied.
      px[0] = static_cast<unsigned char>(std::lround(c.b * al * 255));
      px[1] = static_cast<unsigned char>(std::lround(c.g * al * 255));
      px[2] = static_cast<unsigned char>(std::lround(c.r * al * 255));
      px[3] = static_cast<unsigned char>(std::lround(al * 255));
    }
  cairo_surface_mark_dirty(out);
  return out;
}

// ---------------------------------------------------------------- SVG path data

void AppendSvgPath(cairo_t* cr, const std::string& d, const std::string& where) {
  // Appends SVG path data to cr's current path; M, L, H, V, C, S, Q, T and Z are supported, upper
  // case absolute and lower case relative to the point where the segment starts. A command letter
  // may be followed by several sets of numbers; each set repeats the command.
  size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  };
  auto number = [&]() {
    skip();
    const char* start = d.c_str() + i;
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start) Fail(where, "bad path data near '" + d.substr(i, 12) + "'");
    i += static_cast<size_t>(end - start);
    return v;
  };
  // Tells whether another number follows, which is how a repeated command without its letter is
  // detected.
  auto hasNumber = [&] {
    skip();
    return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' ||
                            d[i] == '.' || d[i] == '+');
  };
  char cmd = 0;
  double cx = 0, cy = 0, lx = 0, ly = 0, sx = 0, sy = 0;  // current, last control, subpath start
  char prev = 0;
  for (;;) {
    skip();
    if (i >= d.size()) break;
    // A letter switches command; otherwise the last command repeats, which is only allowed once
    // some command has been given.
    if (std::isalpha(static_cast<unsigned char>(d[i])))
      cmd = d[i++];
    else if (cmd == 0)
      Fail(where, "path data must start with a command");
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    // Offsets come from the current point before this segment, so in "m 10 10 l 5 0 5 0" the two
    // line segments end at (15,10) and (20,10).
    double ox = rel ? cx : 0, oy = rel ? cy : 0;
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M': {
        double x = number() + ox, y = number() + oy;
        cairo_move_to(cr, x, y);
        cx = sx = lx = x;
        cy = sy = ly = y;
        // Extra pairs after a moveto are linetos, as in SVG, staying relative or absolute as the M
        // was.
        cmd = rel ? 'l' : 'L';
        break;
      }
      case 'L':
      case 'H':
      case 'V': {
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        // H takes only x and V only y; the other coordinate stays at the current point.
        double x = up == 'V' ? cx : number() + ox;
        double y = up == 'H' ? cy : number() + oy;
        cairo_line_to(cr, x, y);
        cx = lx = x;
        cy = ly = y;
        break;
      }
      case 'C': {
        double x1 = number() + ox, y1 = number() + oy, x2 = number() + ox, y2 = number() + oy;
        double x = number() + ox, y = number() + oy;
        cairo_curve_to(cr, x1, y1, x2, y2, x, y);
        // The second control point is kept so that a following S can mirror it.
        lx = x2, ly = y2, cx = x, cy = y;
        break;
      }
      case 'S': {
        double x1 = cx, y1 = cy;
        char p = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        // S reflects the last control point about the current point only after C or S; after
        // anything else the first control point is the current point itself.
        if (p == 'C' || p == 'S') x1 = 2 * cx - lx, y1 = 2 * cy - ly;
        double x2 = number() + ox, y2 = number() + oy, x = number() + ox, y = number() + oy;
        cairo_curve_to(cr, x1, y1, x2, y2, x, y);
        lx = x2, ly = y2, cx = x, cy = y;
        break;
      }
      case 'Q':
      case 'T': {
        double qx = cx, qy = cy;
        char p = static_cast<char>(std::toupper(static_cast<unsigned char>(prev)));
        // T mirrors the last quadratic control only after Q or T; otherwise the control equals the
        // current point and the curve is straight.
        if (std::toupper(static_cast<unsigned char>(cmd)) == 'Q') {
          qx = number() + ox;
          qy = number() + oy;
        } else if (p == 'Q' || p == 'T') {
          qx = 2 * cx - lx, qy = 2 * cy - ly;
        }
        double x = number() + ox, y = number() + oy;
        // cairo has no quadratic curves, so the quadratic is raised to a cubic with controls two
        // thirds of the way towards the quadratic control. From (0,0) via (30,60) to (90,0) the
        // cubic controls are (20,40) and (50,40).
        cairo_curve_to(cr, cx + 2.0 / 3 * (qx - cx), cy + 2.0 / 3 * (qy - cy),
                       x + 2.0 / 3 * (qx - x), y + 2.0 / 3 * (qy - y), x, y);
        lx = qx, ly = qy, cx = x, cy = y;
        break;
      }
      case 'Z':
        cairo_close_path(cr);
        // Closing returns the current point to the subpath start; cmd is cleared so numbers after
        // Z without a new letter fail.
        cx = lx = sx;
        cy = ly = sy;
        prev = cmd;
        cmd = 0;
        continue;
      default:
        Fail(where, std::string("unsupported path command ") + cmd);
    }
    prev = cmd;
    // After a command's numbers, the next character must start a number, be a command letter, or
    // be the end; anything else stops the parse.
    if (!hasNumber() && i < d.size() && !std::isalpha(static_cast<unsigned char>(d[i])))
      Fail(where, "bad path data");
  }
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side, so w 20, h 10, r 8 uses r 5 and the short ends
  // become half circles; a radius of 0 or less draws a plain rectangle.
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // new_sub_path keeps the first arc from joining the previous current point; the four arcs run
  // clockwise from the top-right corner in cairo's y-down space.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

}  // namespace

// ---------------------------------------------------------------- public helpers

std::vector<std::string> Tokenize(const std::string& line) {
  // Splits on spaces and tabs outside double quotes; the quotes are dropped and text inside them
  // keeps its blanks, so text 5 6 "A B" gives text, 5, 6 and A B. have marks a started token, so
  // "" gives an empty token rather than nothing.
  std::vector<std::string> out;
  std::string cur;
  bool inQuote = false, have = false;
  for (char c : line) {
    if (c == '"') {
      inQuote = !inQuote;
      have = true;
    } else if (!inQuote && (c == ' ' || c == '\t')) {
      if (have) out.push_back(cur);
      cur.clear();
      have = false;
    } else {
      cur += c;
      have = true;
    }
  }
  if (have) out.push_back(cur);
  return out;
}

std::string Substitute(const std::string& text, const std::vector<const Vars*>& scopes,
                       const std::string& where) {
  // Repeats up to 8 rounds so that a value which itself holds $names is expanded too; a round runs
  // only while some '$' is followed by a name character other than a digit. Names still left after
  // 8 rounds stay in the text.
  std::string s = text;
  for (int round = 0; round < 8; ++round) {
    bool named = false;
    for (size_t i = 0; i + 1 < s.size(); ++i)
      if (s[i] == '$' && IsIdentChar(s[i + 1]) &&
          !std::isdigit(static_cast<unsigned char>(s[i + 1])))
        named = true;
    if (!named) break;
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] != '$') {
        out += s[i];
        continue;
      }
      size_t j = i + 1;
      // A digit right after '$' starts no name, so "$5" is kept as written; otherwise the name
      // runs to the first non-name character.
      if (j < s.size() && !std::isdigit(static_cast<unsigned char>(s[j])))
        while (j < s.size() && IsIdentChar(s[j])) ++j;
      std::string name = s.substr(i + 1, j - i - 1);
      if (name.empty()) {  // a '$' that starts no name (such as "$5") is itself
        out += '$';
        continue;
      }
      const std::string* value = nullptr;
      // Scopes are searched from the back, so the innermost scope that defines a name wins over
      // outer ones and over the globals; a name found nowhere is an error.
      for (auto it = scopes.rbegin(); it != scopes.rend() && !value; ++it) {
        auto f = (*it)->find(name);
        if (f != (*it)->end()) value = &f->second;
      }
      if (!value) Fail(where, "unknown variable $" + name);
      out += *value;
      // Resumes after the name; the inserted value is not rescanned until the next round.
      i = j - 1;
    }
    s = out;
  }
  // pick(i|a|b|c) -> the i-th (1-based, wrapping) of a, b, c
  for (size_t p; (p = s.find("pick(")) != std::string::npos;) {
    int depth = 0;
    size_t e = p + 4;
    for (; e < s.size(); ++e) {
      if (s[e] == '(') ++depth;
      if (s[e] == ')' && --depth == 0) break;
    }
    if (e >= s.size()) Fail(where, "unclosed pick(");
    auto parts = SplitTop(s.substr(p + 5, e - p - 5), '|');
    if (parts.size() < 2) Fail(where, "pick needs an index and choices");
    long k = std::lround(EvalNumber(parts[0], where));
    long n = static_cast<long>(parts.size()) - 1;
    // Wraps the 1-based index: with three choices, k 5 gives ((4 % 3) + 3) % 3 + 1 = 2, the second
    // choice, and k 0 gives the third. The + n keeps negative remainders in range.
    k = ((k - 1) % n + n) % n + 1;
    // The text is rebuilt and searched again from its start, so a pick( inside a chosen part is
    // resolved in a later pass.
    s = s.substr(0, p) + parts[static_cast<size_t>(k)] + s.substr(e + 1);
  }
  return s;
}

double EvalNumber(const std::string& expr, const std::string& where) {
  return ExprParser(expr, where).Parse();
}

// ---------------------------------------------------------------- library

struct ArtLibrary::Impl {
  // Font files come from font lines in the art files and are opened relative to fontFolder; faces
  // are opened lazily on first use and cached by name.
  std::string fontFolder;
  FT_Library ft = nullptr;
  struct Face {
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
  };
  std::map<std::string, Face> fonts;
  std::map<std::string, std::string> fontFiles;

  cairo_font_face_t* FontFace(const std::string& name, const std::string& where) {
    auto it = fonts.find(name);
    if (it != fonts.end()) return it->second.cairoFace;
    auto file = fontFiles.find(name);
    if (file == fontFiles.end()) Fail(where, "unknown font " + name);
    // The FreeType library is started once, only when the first font is needed.
    if (!ft && FT_Init_FreeType(&ft) != 0) Fail(where, "FreeType failed");
    Face f;
    std::string path = fontFolder + "/" + file->second;
    if (FT_New_Face(ft, path.c_str(), 0, &f.face) != 0) Fail(where, "cannot open font " + path);
    // The cairo face wraps the FreeType face; both stay in fonts until the Impl is destroyed.
    f.cairoFace = cairo_ft_font_face_create_for_ft_face(f.face, 0);
    fonts[name] = f;
    return f.cairoFace;
  }
  // Each cairo face is released before the FreeType face it wraps, and the library last, after all
  // its faces.
  ~Impl() {
    for (auto& [n, f] : fonts) {
      cairo_font_face_destroy(f.cairoFace);
      FT_Done_Face(f.face);
    }
    if (ft) FT_Done_FreeType(ft);
  }
};

ArtLibrary::ArtLibrary(std::string fontFolder) : impl_(std::make_unique<Impl>()) {
  impl_->fontFolder = std::move(fontFolder);
}
ArtLibrary::~ArtLibrary() = default;

void ArtLibrary::ParseFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ArtError("cannot read " + path);
  std::stringstream ss;
  ss << in.rdbuf();
  // Errors are labelled with the file name without folders; a path with no '/' gives npos + 1,
  // that is 0, so the whole path is kept.
  std::string name = path.substr(path.find_last_of('/') + 1);
  ParseText(ss.str(), name);
}

// At top level a line is let NAME VALUE, font NAME FILE, or a block header KIND NAME [args];
// inside a block every line is stored as written, with its location, until the end that matches
// the header. open points at current while a block is being read.
void ArtLibrary::ParseText(const std::string& text, const std::string& fileName) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  Block* open = nullptr;
  Block current;
  int depth = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string where = fileName + ":" + std::to_string(lineNo);
    // strip comments (a '#' that starts a word and is not a colour) and blanks
    std::string line;
    // A '#' ends the line when it is outside quotes, starts a word, and is followed by nothing, a
    // blank or another '#'; so "# note" and "## note" are comments while "fill=#fff" and "#fff"
    // stay.
    bool inQuote = false;
    for (size_t i = 0; i < raw.size(); ++i) {
      char c = raw[i];
      if (c == '"') inQuote = !inQuote;
      if (!inQuote && c == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t') &&
          (i + 1 >= raw.size() || raw[i + 1] == ' ' || raw[i + 1] == '#'))
        break;
      // Carriage returns are dropped so files with CRLF line ends read the same.
      if (c != '\r') line += c;
    }
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    line = line.substr(first);
    auto tok = Tokenize(line);
    if (open) {
      // Nested group, repeat and if lines raise depth so their own end lines are stored in the
      // body and only the end at depth 0 closes the block.
      static const char* kOpeners[] = {"group", "repeat", "if"};
      if (std::find_if(std::begin(kOpeners), std::end(kOpeners),
                       [&](const char* k) { return tok[0] == k; }) != std::end(kOpeners))
        ++depth;
      if (tok[0] == "end") {
        if (depth == 0) {
          // A name given twice would silently draw whichever file came last.
          if (current.kind == "shape") {
            if (const Block* first = FindShape(current.name))
              Fail(current.where,
                   "shape " + current.name + " is already defined at " + first->where);
            // Shapes go into a map by name, images into a list in file order, and all other kinds
            // (such as pips) into others_, where repeated names are not checked.
            shapes_[current.name] = current;
          } else if (current.kind == "image") {
            for (const Block& image : images_)
              if (image.name == current.name)
                Fail(current.where,
                     "image " + current.name + " is already defined at " + image.where);
            images_.push_back(current);
          } else
            others_.push_back(current);
          open = nullptr;
          continue;
        }
        --depth;
      }
      current.body.push_back({line, where});
      continue;
    }
    // Stores the rest of the line, tokens joined with single spaces and not yet substituted; a
    // later let of the same name replaces the earlier one.
    if (tok[0] == "let") {
      if (tok.size() < 3) Fail(where, "let NAME VALUE");
      std::string value = tok[2];
      for (size_t k = 3; k < tok.size(); ++k) value += " " + tok[k];
      globals_[tok[1]] = value;
      continue;
    }
    if (tok[0] == "font") {
      if (tok.size() != 3) Fail(where, "font NAME FILE");
      // The file name is only recorded here; it is opened when some text first asks for that font.
      impl_->fontFiles[tok[1]] = tok[2];
      continue;
    }
    if (tok.size() < 2) Fail(where, "block NAME expected");
    current = Block{};
    current.kind = tok[0];
    current.name = tok[1];
    current.where = where;
    current.args.assign(tok.begin() + 2, tok.end());
    if (current.kind == "shape" || current.kind == "image") {
      if (tok.size() < 4) Fail(where, current.kind + " NAME W H");
      // Width and height may use globals defined above this line or in files parsed earlier, and
      // are truncated to whole pixels.
      current.width = static_cast<int>(EvalNumber(Substitute(tok[2], {&globals_}, where), where));
      current.height = static_cast<int>(EvalNumber(Substitute(tok[3], {&globals_}, where), where));
      for (size_t i = 4; i < tok.size(); ++i) {
        // alpha or opaque set current.alpha, frames=N sets the frame count (evaluated without
        // variable substitution); any other option is an error.
        if (tok[i] == "alpha")
          current.alpha = true;
        else if (tok[i] == "opaque")
          current.alpha = false;
        else if (tok[i].rfind("frames=", 0) == 0)
          current.frames = static_cast<int>(EvalNumber(tok[i].substr(7), where));
        else
          Fail(where, "unknown image option " + tok[i]);
      }
    }
    // depth restarts at 0 for every block, since nesting is counted only within it.
    open = &current;
    depth = 0;
  }
  // A block still open at the end of the text fails at its header's location.
  if (open) Fail(current.where, "block " + current.name + " has no end");
}

cairo_font_face_t* ArtLibrary::FontFace(const std::string& name) const {
  return impl_->FontFace(name, "font " + name);
}

std::vector<const Block*> ArtLibrary::BlocksOfKind(const std::string& kind) const {
  std::vector<const Block*> out;
  // Only blocks that are neither shapes nor images are searched.
  for (const auto& b : others_)
    if (b.kind == kind) out.push_back(&b);
  return out;
}

const Block* ArtLibrary::FindShape(const std::string& name) const {
  auto it = shapes_.find(name);
  return it == shapes_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- renderer

namespace {

// One body line after substitution: positional tokens in order, key=value options by key (a later
// duplicate key wins), and its location for errors. Values stay text until Num or P evaluates
// them.
struct Op {
  std::vector<std::string> pos;  // positional tokens (op name first)
  std::map<std::string, std::string> kv;
  std::string where;
  bool Has(const std::string& k) const { return kv.count(k) != 0; }
  std::string Str(const std::string& k, const std::string& def = "") const {
    auto it = kv.find(k);
    return it == kv.end() ? def : it->second;
  }
  double Num(const std::string& k, double def) const {
    auto it = kv.find(k);
    return it == kv.end() ? def : EvalNumber(it->second, where);
  }
  double P(size_t i) const {
    // Index 0 is the op name, so P(1) is the first argument.
    if (i >= pos.size()) Fail(where, pos[0] + ": missing argument " + std::to_string(i));
    return EvalNumber(pos[i], where);
  }
};

Op ParseOp(const std::string& text, const std::string& where) {
  Op op;
  op.where = where;
  for (auto& t : Tokenize(text)) {
    size_t eq = t.find('=');
    // A token is key=value when an identifier is followed by '=' that does not start '==', so
    // "a<=3" and "a==3" stay positional. The op name is never key=value, and for if every token
    // stays positional so the condition can be rebuilt. Example: rect 0 0 10 10 fill=#f00 r=2
    // gives five positional tokens plus fill and r.
    bool isKv = eq != std::string::npos && eq > 0 && IsIdentChar(t[0]) &&
                std::all_of(t.begin(), t.begin() + static_cast<long>(eq), IsIdentChar) &&
                !(eq + 1 < t.size() && t[eq + 1] == '=');
    if (isKv && !op.pos.empty() && op.pos[0] != "if")
      op.kv[t.substr(0, eq)] = t.substr(eq + 1);
    else
      op.pos.push_back(t);
  }
  return op;
}

}  // namespace

class Painter {
 public:
  // Holds the library for shapes, globals and pay tables, and its Impl for fonts; Draw creates one
  // per call.
  Painter(const ArtLibrary& lib, ArtLibrary::Impl& impl) : lib_(lib), impl_(impl) {}

  // Runs body lines [from, to) on cr. scopes is the variable stack: its back is the innermost
  // scope, and each nested construct pushes one and pops it when its body is done.
  void Run(cairo_t* cr, const std::vector<SourceLine>& body, size_t from, size_t to,
           std::vector<Vars>& scopes) {
    for (size_t i = from; i < to; ++i) {
      const SourceLine& sl = body[i];
      auto first = Tokenize(sl.text);
      const std::string& name = first[0];
      if (name == "group" || name == "repeat" || name == "if") {
        // The body runs from the next line to the matching end; afterwards i jumps to that end so
        // the body is not run again as plain lines.
        size_t end = MatchingEnd(body, i);
        Op op = ParseOp(Expand(sl, scopes), sl.where);
        if (name == "repeat") {
          if (op.pos.size() < 4) Fail(sl.where, "repeat VAR FROM TO [STEP]");
          double a = op.P(2), b = op.P(3), step = op.pos.size() > 4 ? op.P(4) : 1;
          if (step == 0) Fail(sl.where, "repeat step 0");
          // Both bounds are inclusive, with a 1e-9 tolerance so fractional steps that add up to a
          // bit over the end still reach it: 0 to 1 step 0.1 runs 11 times. A negative step counts
          // down.
          for (double v = a; step > 0 ? v <= b + 1e-9 : v >= b - 1e-9; v += step) {
            // The loop value is stored as text with 10 significant digits, in a fresh scope for
            // each pass.
            scopes.push_back({{op.pos[1], Num(v)}});
            Run(cr, body, i + 1, end, scopes);
            scopes.pop_back();
          }
        } else if (name == "if") {
          std::string cond;
          // Condition tokens are joined without blanks and evaluated; any non-zero result runs the
          // body. With frame 5, if $frame > 3 becomes 5>3, which is 1.
          for (size_t k = 1; k < op.pos.size(); ++k) cond += op.pos[k];
          if (EvalNumber(cond, sl.where) != 0) {
            scopes.emplace_back();
            Run(cr, body, i + 1, end, scopes);
            scopes.pop_back();
          }
        } else {
          Group(cr, op, body, i + 1, end, scopes);
        }
        i = end;
        continue;
      }
      if (name == "let") {
        auto tok = Tokenize(Expand(sl, scopes));
        if (tok.size() < 3) Fail(sl.where, "let NAME VALUE");
        std::string v = tok[2];
        for (size_t k = 3; k < tok.size(); ++k) v += " " + tok[k];
        // A value starting with '=' is evaluated: let k = 2*3 joins to "= 2*3" and stores 6. The
        // variable goes into the innermost scope, so it lasts until the enclosing construct pops
        // it.
        if (v.size() > 1 && v[0] == '=') v = Num(EvalNumber(v.substr(1), sl.where));
        scopes.back()[tok[1]] = v;
        continue;
      }
      Execute(cr, ParseOp(Expand(sl, scopes), sl.where), scopes);
    }
  }

 private:
  // Ten significant digits, so 2.0 becomes "2" and 1/3 becomes "0.3333333333".
  static std::string Num(double v) {
    std::ostringstream os;
    os.precision(10);
    os << v;
    return os.str();
  }

  std::string Expand(const SourceLine& sl, const std::vector<Vars>& scopes) const {
    // Globals first and the scopes in order after them, so Substitute, searching from the back,
    // prefers the innermost definition.
    std::vector<const Vars*> chain{&lib_.Globals()};
    for (const auto& s : scopes) chain.push_back(&s);
    return Substitute(sl.text, chain, sl.where);
  }

  // Counts nested openers after start so that an inner end does not close the outer construct.
  static size_t MatchingEnd(const std::vector<SourceLine>& body, size_t start) {
    int depth = 0;
    for (size_t i = start + 1; i < body.size(); ++i) {
      auto t = Tokenize(body[i].text);
      if (t[0] == "group" || t[0] == "repeat" || t[0] == "if") ++depth;
      if (t[0] == "end") {
        if (depth == 0) return i;
        --depth;
      }
    }
    Fail(body[start].where, "missing end");
  }

  cairo_pattern_t* Paint(const std::string& spec, const std::string& where) {
    // lin(x1,y1,x2,y2,stops...), rad(cx,cy,r,stops...) with the focus at the centre, or
    // rad(fx,fy,fr,cx,cy,r,stops...). Leading parts without ':' are the numbers, the rest
    // POS:COLOUR stops: lin(0,0,0,100,0:#fff,1:#000) fades white at the top to black at 100.
    if (spec.rfind("lin(", 0) == 0 || spec.rfind("rad(", 0) == 0) {
      if (spec.back() != ')') Fail(where, "bad gradient " + spec);
      auto parts = SplitTop(spec.substr(4, spec.size() - 5), ',');
      std::vector<double> nums;
      size_t k = 0;
      for (; k < parts.size() && parts[k].find(':') == std::string::npos; ++k)
        nums.push_back(EvalNumber(parts[k], where));
      cairo_pattern_t* p = nullptr;
      if (spec[0] == 'l') {
        if (nums.size() != 4) Fail(where, "lin(x1,y1,x2,y2,stops)");
        p = cairo_pattern_create_linear(nums[0], nums[1], nums[2], nums[3]);
      } else if (nums.size() == 3) {
        p = cairo_pattern_create_radial(nums[0], nums[1], 0, nums[0], nums[1], nums[2]);
      } else if (nums.size() == 6) {
        p = cairo_pattern_create_radial(nums[0], nums[1], nums[2], nums[3], nums[4], nums[5]);
      } else {
        Fail(where, "rad(cx,cy,r,stops) or rad(fx,fy,fr,cx,cy,r,stops)");
      }
      for (; k < parts.size(); ++k) {
        size_t c = parts[k].find(':');
        if (c == std::string::npos) Fail(where, "gradient stop POS:COLOUR expected");
        Rgba col = ParseColor(parts[k].substr(c + 1), where);
        cairo_pattern_add_color_stop_rgba(p, EvalNumber(parts[k].substr(0, c), where), col.r, col.g,
                                          col.b, col.a);
      }
      return p;
    }
    if (spec.rfind("tile(", 0) == 0) {
      // tile(SHAPE,W,H[,key=value...]) draws the shape once into a W×H surface, scaled from the
      // shape's own size, and returns it as a repeating pattern; the key=value parts and the
      // globals are its only variables, since the caller's scopes are not passed on.
      auto parts = SplitTop(spec.substr(5, spec.size() - 6), ',');
      if (parts.size() < 3) Fail(where, "tile(SHAPE,W,H)");
      const Block* shape = lib_.FindShape(parts[0]);
      if (!shape) Fail(where, "unknown shape " + parts[0]);
      int w = static_cast<int>(EvalNumber(parts[1], where));
      int h = static_cast<int>(EvalNumber(parts[2], where));
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_t* c = cairo_create(s);
      cairo_scale(c, static_cast<double>(w) / shape->width, static_cast<double>(h) / shape->height);
      std::vector<Vars> sc{Vars{}};
      for (size_t k = 3; k < parts.size(); ++k) {
        size_t eq = parts[k].find('=');
        if (eq != std::string::npos) sc[0][parts[k].substr(0, eq)] = parts[k].substr(eq + 1);
      }
      Run(c, shape->body, 0, shape->body.size(), sc);
      cairo_destroy(c);
      cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
      // The pattern holds its own reference to the surface, so dropping ours keeps the tile alive
      // as long as the pattern.
      cairo_surface_destroy(s);
      cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
      return p;
    }
    // Anything else must be a plain colour. The caller owns and destroys the returned pattern.
    Rgba c = ParseColor(spec, where);
    return cairo_pattern_create_rgba(c.r, c.g, c.b, c.a);
  }

  // Fills and strokes the current path as the op asks.
  void FillStroke(cairo_t* cr, const Op& op) {
    // With neither fill nor stroke given the path is filled black; "none" turns either off. The
    // fill uses fill_preserve when a stroke follows so the same path is stroked on top, and the
    // path is cleared at the end so the next op starts empty.
    std::string fill = op.Str("fill"), stroke = op.Str("stroke");
    if (fill.empty() && stroke.empty()) fill = "#000";
    if (!fill.empty() && fill != "none") {
      cairo_pattern_t* p = Paint(fill, op.where);
      // cairo_set_source takes its own reference, so the pattern can be destroyed right away.
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
      cairo_set_fill_rule(
          cr, op.Str("rule") == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      if (!stroke.empty() && stroke != "none")
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (!stroke.empty() && stroke != "none") {
      cairo_pattern_t* p = Paint(stroke, op.where);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
      // Stroke defaults: width 1, round joins unless join=miter, round caps unless cap=butt.
      cairo_set_line_width(cr, op.Num("lw", 1));
      cairo_set_line_join(
          cr, op.Str("join") == "miter" ? CAIRO_LINE_JOIN_MITER : CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, op.Str("cap") == "butt" ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
  }

  // Titles left at X, pays right at X + W, rows STEP apart; the top row in "first".
  void PayRows(cairo_t* cr, const Op& op) {
    // Needs payrows ID X Y W STEP N; rows come from the library's pay table for ID, and N must be
    // between 1 and the table's row count.
    if (op.pos.size() < 7) Fail(op.where, "payrows ID X Y W STEP N");
    const ArtLibrary::PayRows* rows = lib_.PayTable(op.pos[1]);
    if (!rows) Fail(op.where, "payrows: no pay table for " + op.pos[1]);
    const int count = static_cast<int>(op.P(6));
    if (count < 1 || count > static_cast<int>(rows->size()))
      Fail(op.where, "payrows: " + op.pos[1] + " has " + std::to_string(rows->size()) + " rows");
    const double x = op.P(2), y = op.P(3), w = op.P(4), step = op.P(5);
    for (int k = 0; k < count; ++k) {
      const auto& [title, pay] = (*rows)[static_cast<size_t>(k)];
      Op cell;
      cell.where = op.where;
      cell.kv = op.kv;
      cell.kv.erase("first");
      // Only the top row takes first= as its fill; the other options such as font, size, stroke
      // and fill are copied to every cell.
      if (k == 0 && op.Has("first")) cell.kv["fill"] = op.Str("first");
      // Row k's baseline is Y + k*STEP: with Y 100 and STEP 20 the third row (k 2) sits at 140.
      const std::string top = Num(y + k * step);
      cell.pos = {"text", Num(x), top, title};
      // The title is squeezed to at most 70% of W; the pay is right-aligned at X + W and never
      // squeezed.
      cell.kv["fit"] = Num(w * 0.7);
      Text(cr, cell);
      cell.pos = {"text", Num(x + w), top, std::to_string(pay)};
      cell.kv.erase("fit");
      cell.kv["align"] = "r";
      Text(cr, cell);
    }
  }

  // text X Y "STRING" with font (default sans-bold), size (12), spacing, fit, align l/c/r, valign
  // base/mid/top and sy. The outline is built as a path under a local transform, then filled and
  // stroked under the caller's transform.
  void Text(cairo_t* cr, const Op& op) {
    if (op.pos.size() < 4) Fail(op.where, "text X Y \"STRING\"");
    double x = op.P(1), y = op.P(2);
    const std::string& s = op.pos[3];
    cairo_set_font_face(cr, impl_.FontFace(op.Str("font", "sans-bold"), op.where));
    double size = op.Num("size", 12);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    double spacing = op.Num("spacing", 0);
    // Spacing is added between characters, one time fewer than the character count.
    double width = ext.x_advance + spacing * (static_cast<double>(s.size()) - 1);
    double sx = 1;
    // fit only shrinks: a width of 120 with fit=90 gives a horizontal scale of 0.75, while
    // narrower text keeps scale 1.
    if (op.Has("fit") && width > op.Num("fit", 0)) sx = op.Num("fit", 0) / width;
    std::string align = op.Str("align", "l"), valign = op.Str("valign", "base");
    // Alignment uses the scaled width: align=c moves left by half of it, align=r by all of it.
    double ox = align == "c" ? -width * sx / 2 : align == "r" ? -width * sx : 0;
    double oy = 0;
    // Y is the baseline by default; mid centres the ink extents on Y and top puts the top of the
    // ink at Y.
    if (valign == "mid")
      oy = -(ext.y_bearing + ext.height / 2);
    else if (valign == "top")
      oy = -ext.y_bearing;
    cairo_save(cr);
    cairo_translate(cr, x + ox, y + oy);
    cairo_scale(cr, sx, op.Num("sy", 1));
    if (spacing == 0) {
      cairo_move_to(cr, 0, 0);
      cairo_text_path(cr, s.c_str());
    } else {
      double pen = 0;
      for (char ch : s) {
        // With spacing, each character is laid out alone and the pen moves by its own advance plus
        // spacing.
        char one[2] = {ch, 0};
        cairo_move_to(cr, pen, 0);
        cairo_text_path(cr, one);
        cairo_text_extents_t e;
        cairo_text_extents(cr, one, &e);
        pen += e.x_advance + spacing;
      }
    }
    // the path outlives the transform, so paints and line widths are those of the caller
    cairo_restore(cr);
    // The copied path is appended again for each pass because FillStroke clears the current path.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    std::string stroke = op.Str("stroke");
    if (!stroke.empty() && stroke != "none") {  // stroke under the fill keeps letters crisp
      // The stroke pass draws the outline alone, with fill removed, before the fill pass.
      Op s2 = op;
      s2.kv.erase("fill");
      cairo_append_path(cr, path);
      FillStroke(cr, s2);
    }
    Op f2 = op;
    f2.kv.erase("stroke");
    // Text is filled black unless fill is given, even when only a stroke was asked for.
    if (!f2.Has("fill")) f2.kv["fill"] = "#000";
    cairo_append_path(cr, path);
    FillStroke(cr, f2);
    cairo_path_destroy(path);
  }

  void Use(cairo_t* cr, const Op& op, std::vector<Vars>& scopes) {
    // use SHAPE X Y W H maps the shape's own W×H box onto the rectangle, pivoting on its centre:
    // rot turns by degrees, flip turns 180 degrees, mirror and vmirror reflect, then the shape is
    // scaled to fit and shifted so its centre lands there.
    if (op.pos.size() < 6) Fail(op.where, "use SHAPE X Y W H");
    const Block* shape = lib_.FindShape(op.pos[1]);
    if (!shape) Fail(op.where, "unknown shape " + op.pos[1]);
    double x = op.P(2), y = op.P(3), w = op.P(4), h = op.P(5);
    cairo_save(cr);
    cairo_translate(cr, x + w / 2, y + h / 2);
    if (op.Has("rot")) cairo_rotate(cr, op.Num("rot", 0) * M_PI / 180);
    if (op.Num("flip", 0) != 0) cairo_rotate(cr, M_PI);
    if (op.Num("mirror", 0) != 0) cairo_scale(cr, -1, 1);
    if (op.Num("vmirror", 0) != 0) cairo_scale(cr, 1, -1);
    cairo_scale(cr, w / shape->width, h / shape->height);
    cairo_translate(cr, -shape->width / 2.0, -shape->height / 2.0);
    Vars local;
    // Every other option becomes a variable for the shape's body in a new scope, so use card 0 0
    // 50 70 rank=A makes $rank read A inside card.
    for (const auto& [k, v] : op.kv)
      if (k != "rot" && k != "flip" && k != "mirror" && k != "vmirror" && k != "alpha")
        local[k] = v;
    scopes.push_back(local);
    if (op.Has("alpha")) {
      // With alpha the shape is drawn into a group and painted once at that opacity, so its
      // overlapping parts do not show through one another.
      cairo_push_group(cr);
      Run(cr, shape->body, 0, shape->body.size(), scopes);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, op.Num("alpha", 1));
    } else {
      Run(cr, shape->body, 0, shape->body.size(), scopes);
    }
    scopes.pop_back();
    cairo_restore(cr);
  }

  // A pip table lists per rank the pip centres in percent of the pip area ("x,y", "!" after a
  // position turns that pip upside down). Each pip is the shape SUIT_<suit>.
  void Pips(cairo_t* cr, const Op& op, std::vector<Vars>& scopes) {
    // Searches blocks of kind pips; if several share the name, the last one listed is used.
    std::string table = op.Str("table", "PIPS");
    const Block* pips = nullptr;
    for (const Block* b : lib_.BlocksOfKind("pips"))
      if (b->name == table) pips = b;
    if (!pips) Fail(op.where, "unknown pip table " + table);
    // Both $rank and $suit are expanded every time, so each must be defined in some scope even
    // when rank= is given; rank= only replaces the value used.
    std::string rank = op.Str("rank", Expand({"$rank", op.where}, scopes));
    std::string suit = Expand({"$suit", op.where}, scopes);
    double x = op.P(1), y = op.P(2), w = op.P(3), h = op.P(4), size = op.P(5);
    for (const SourceLine& row : pips->body) {
      auto tok = Tokenize(row.text);
      // The first token of a row is its rank; only the first matching row is drawn, and no
      // matching row is an error.
      if (tok[0] != rank) continue;
      for (size_t i = 1; i < tok.size(); ++i) {
        std::string t = tok[i];
        bool flip = !t.empty() && t.back() == '!';
        if (flip) t.pop_back();
        auto xy = SplitTop(t, ',');
        if (xy.size() != 2) Fail(row.where, "pip position x,y expected");
        // Positions are percentages of the area: with X 10, W 80 and x 50 the pip centre is at 50,
        // and the pip is a SIZE square centred there.
        double px = x + EvalNumber(xy[0], row.where) / 100 * w;
        double py = y + EvalNumber(xy[1], row.where) / 100 * h;
        Op use;
        use.where = row.where;
        use.pos = {"use",     "SUIT_" + suit, Num(px - size / 2), Num(py - size / 2),
                   Num(size), Num(size)};
        if (flip) use.kv["flip"] = "1";
        Use(cr, use, scopes);
      }
      return;
    }
    Fail(op.where, "pip table " + table + " has no row " + rank);
  }

  void Group(cairo_t* cr, const Op& op, const std::vector<SourceLine>& body, size_t from, size_t to,
             std::vector<Vars>& scopes) {
    cairo_save(cr);
    // Options apply in the order at, rot, scale, so rot and scale pivot on the translated origin;
    // scale=s scales both axes, scale=sx,sy each one.
    if (op.Has("at")) {
      auto p = SplitTop(op.Str("at"), ',');
      cairo_translate(cr, EvalNumber(p.at(0), op.where), EvalNumber(p.at(1), op.where));
    }
    if (op.Has("rot")) cairo_rotate(cr, op.Num("rot", 0) * M_PI / 180);
    if (op.Has("scale")) {
      auto p = SplitTop(op.Str("scale"), ',');
      double sx = EvalNumber(p[0], op.where);
      cairo_scale(cr, sx, p.size() > 1 ? EvalNumber(p[1], op.where) : sx);
    }
    scopes.emplace_back();
    // A shadow or glow needs the group's pixels, so the group is drawn into its own image surface
    // of the target's size with the same transform; otherwise a cairo group is pushed.
    bool offscreen = op.Has("shadow") || op.Has("glow");
    cairo_surface_t* target = cairo_get_target(cr);
    int W = cairo_image_surface_get_width(target), H = cairo_image_surface_get_height(target);
    cairo_t* inner = cr;
    cairo_surface_t* layer = nullptr;
    if (offscreen) {
      layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
      inner = cairo_create(layer);
      cairo_matrix_t m;
      cairo_get_matrix(cr, &m);
      cairo_set_matrix(inner, &m);
    } else {
      cairo_push_group(cr);
    }
    // clip=PATHDATA clips to an SVG path and clip=x,y,w,h[,r] to a rounded rectangle; it is set on
    // inner so it only limits the group's own drawing.
    if (op.Has("clip")) {
      auto p = SplitTop(op.Str("clip"), ',');
      if (p.size() == 1) {
        AppendSvgPath(inner, p[0], op.where);
      } else {
        RoundedRect(inner, EvalNumber(p.at(0), op.where), EvalNumber(p.at(1), op.where),
                    EvalNumber(p.at(2), op.where), EvalNumber(p.at(3), op.where),
                    p.size() > 4 ? EvalNumber(p[4], op.where) : 0);
      }
      cairo_clip(inner);
    }
    Run(inner, body, from, to, scopes);
    // alpha applies to the group as a whole, shadows and glows included.
    double alpha = op.Num("alpha", 1);
    if (offscreen) {
      cairo_destroy(inner);
      cairo_save(cr);
      // The layer is already in device pixels, so it is composited with the identity matrix and no
      // clip; shadow offsets dx and dy are therefore in pixels.
      cairo_identity_matrix(cr);
      cairo_reset_clip(cr);
      // Shadow and glow are painted before the layer, so they sit beneath it.
      for (const char* key : {"shadow", "glow"}) {
        if (!op.Has(key)) continue;
        auto p = SplitTop(op.Str(key), ',');
        // shadow=dx,dy,blur,colour[,spread]   glow=blur,colour[,spread]
        bool sh = std::string(key) == "shadow";
        size_t b = sh ? 2 : 0;
        if (p.size() < b + 2) Fail(op.where, sh ? "shadow=dx,dy,blur,colour" : "glow=blur,colour");
        double dx = sh ? EvalNumber(p[0], op.where) : 0, dy = sh ? EvalNumber(p[1], op.where) : 0;
        cairo_surface_t* s = ShadowOf(layer, static_cast<int>(EvalNumber(p[b], op.where)),
                                      ParseColor(p[b + 1], op.where),
                                      p.size() > b + 2 ? EvalNumber(p[b + 2], op.where) : 1.0);
        cairo_set_source_surface(cr, s, dx, dy);
        cairo_paint_with_alpha(cr, alpha);
        cairo_surface_destroy(s);
      }
      cairo_set_source_surface(cr, layer, 0, 0);
      cairo_paint_with_alpha(cr, alpha);
      cairo_restore(cr);
      cairo_surface_destroy(layer);
    } else {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
    scopes.pop_back();
    cairo_restore(cr);
  }

  void Execute(cairo_t* cr, const Op& op, std::vector<Vars>& scopes) {
    const std::string& n = op.pos[0];
    if (n == "rect") {
      RoundedRect(cr, op.P(1), op.P(2), op.P(3), op.P(4), op.Num("r", 0));
      FillStroke(cr, op);
    } else if (n == "ellipse" || n == "circle") {
      // The circle is a unit arc under a scale that is dropped again before FillStroke, so the
      // stroke width is not stretched; a zero or negative radius draws nothing.
      double rx = op.P(3), ry = n == "circle" ? rx : op.P(4);
      if (rx <= 0 || ry <= 0) return;
      cairo_save(cr);
      cairo_translate(cr, op.P(1), op.P(2));
      cairo_scale(cr, rx, ry);
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_close_path(cr);
      cairo_restore(cr);
      FillStroke(cr, op);
    } else if (n == "arc") {  // arc CX CY R FROM TO (degrees, clockwise from 3 o'clock)
      cairo_new_path(cr);
      // Angles are degrees; pie=1 closes the arc through the centre to make a wedge.
      cairo_arc(cr, op.P(1), op.P(2), op.P(3), op.P(4) * M_PI / 180, op.P(5) * M_PI / 180);
      if (op.Num("pie", 0) != 0) {
        cairo_line_to(cr, op.P(1), op.P(2));
        cairo_close_path(cr);
      }
      FillStroke(cr, op);
    } else if (n == "path") {
      if (op.pos.size() < 2) Fail(op.where, "path \"DATA\"");
      AppendSvgPath(cr, op.pos[1], op.where);
      FillStroke(cr, op);
    } else if (n == "line") {
      cairo_move_to(cr, op.P(1), op.P(2));
      cairo_line_to(cr, op.P(3), op.P(4));
      Op s = op;
      // A line is always stroked, black by default, and never filled.
      if (!s.Has("stroke")) s.kv["stroke"] = "#000";
      s.kv["fill"] = "none";
      FillStroke(cr, s);
    } else if (n == "star") {  // star CX CY R1 R2 POINTS [rot=]
      int points = static_cast<int>(op.P(5));
      double rot = op.Num("rot", -90) * M_PI / 180;
      for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate between R1 at even and R2 at odd indices, 180/POINTS degrees apart,
        // starting at rot (default -90, straight up): a 5-point star has 10 vertices 36 degrees
        // apart.
        double r = i % 2 ? op.P(4) : op.P(3), a = rot + M_PI * i / points;
        double px = op.P(1) + r * std::cos(a), py = op.P(2) + r * std::sin(a);
        if (i == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
      FillStroke(cr, op);
    } else if (n == "text") {
      Text(cr, op);
    } else if (n == "payrows") {  // payrows ID X Y W STEP N [first=] [fill=] [font=] [size=]
      PayRows(cr, op);
    } else if (n == "use") {
      Use(cr, op, scopes);
    } else if (n == "pips") {  // pips X Y W H SIZE [table=] [rank=]: suit pips from a pip table
      Pips(cr, op, scopes);
    } else if (n == "fill") {  // fill PAINT: the whole clip
      // Paints the whole current clip, not a path.
      cairo_pattern_t* p = Paint(op.pos.at(1), op.where);
      cairo_set_source(cr, p);
      cairo_pattern_destroy(p);
      cairo_paint(cr);
    } else {
      Fail(op.where, "unknown operation " + n);
    }
  }

  const ArtLibrary& lib_;
  ArtLibrary::Impl& impl_;
};

void ArtLibrary::Draw(cairo_t* cr, const Block& block, const Vars& vars) const {
  // scopes starts with a copy of vars, so lets at the block's top level do not change the caller's
  // map.
  Painter painter(*this, *impl_);
  std::vector<Vars> scopes{vars};
  painter.Run(cr, block.body, 0, block.body.size(), scopes);
}

cairo_surface_t* ArtLibrary::Render(const Block& image, int frame, const Vars& extra) const {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  cairo_t* cr = cairo_create(s);
  // Variables are layered: the image's own, then extra over them, then frame, frames, W and H over
  // both.
  Vars vars = image.vars;
  for (const auto& [k, v] : extra) vars[k] = v;
  vars["frame"] = std::to_string(frame);
  vars["frames"] = std::to_string(image.frames);
  vars["W"] = std::to_string(image.width);
  vars["H"] = std::to_string(image.height);
  try {
    Draw(cr, image, vars);
  } catch (...) {
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    throw;
  }
  // An error state kept in the cairo context is turned into an ArtError at the image's location.
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS)
    Fail(image.where, std::string("cairo: ") + cairo_status_to_string(cairo_status(cr)));
  cairo_destroy(cr);
  // Flushed so the caller can read the pixels directly; the caller owns the returned surface.
  cairo_surface_flush(s);
  return s;
}

}  // namespace lx::assetgen
