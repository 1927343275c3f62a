/*
 * Lays out and paints HTML help pages with litehtml onto cairo image surfaces, and turns mouse
 * events into link navigation. The nested TContainer answers litehtml's callbacks: it maps CSS
 * font families to DejaVu TrueType files opened through FreeType, caches fonts and PNG images,
 * keeps a stack of clip rectangles and records the clicked link. TLxHtmlViewer owns the container.
 * Layout rebuilds the litehtml context and document from a string, SetSize lays the page out again
 * at a new width, and PaintTo draws the scrolled slice and converts it to opaque pixels. MouseUp
 * passes a clicked link to FollowPendingLink, which lets OnHotSpotClick take it or else loads the
 * target file. Relative links, images and style sheets resolve against BaseFolder, which
 * LoadFromFile sets from the page's path.
 */
#include "platform/lxhtmlview.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <litehtml/litehtml.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "base/lxfiles.h"
#include "base/lxlog.h"
#include "base/lxutils.h"

namespace lx {

namespace {

// The tags' default look; the pages' own style sheets come on top. The text colour is the
// viewer's default colour (put in front of this text).
const char* const masterCss = R"(
html { display: block; }
head, meta, title, link, style, script { display: none; }
body { display: block; margin: 8px; }
div, p, center, blockquote, form, address, pre, dl, dt, dd, hr { display: block; }
p { margin-top: 1em; margin-bottom: 1em; }
b, strong, th { font-weight: bold; }
i, em, cite, var { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
center { text-align: center; }
a:link { text-decoration: underline; color: #6ab0ff; cursor: pointer; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin-top: 0.67em; margin-bottom: 0.67em; }
h2 { font-size: 1.5em; margin-top: 0.83em; margin-bottom: 0.83em; }
h3 { font-size: 1.17em; margin-top: 1em; margin-bottom: 1em; }
h4 { margin-top: 1.33em; margin-bottom: 1.33em; }
h5 { font-size: 0.83em; margin-top: 1.67em; margin-bottom: 1.67em; }
h6 { font-size: 0.67em; margin-top: 2.33em; margin-bottom: 2.33em; }
ul, ol, menu, dir { display: block; margin-top: 1em; margin-bottom: 1em; padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
pre, code, tt, kbd, samp { font-family: monospace; }
pre { white-space: pre; margin-top: 1em; margin-bottom: 1em; }
hr { border-style: inset; border-width: 1px; margin-top: 0.5em; margin-bottom: 0.5em; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
br { display: block; }
)";

// A path from a file:// address; the fragment and query are dropped.
std::string PathOf(std::string url) {
  const size_t cut = url.find_first_of("#?");
  if (cut != std::string::npos) url.erase(cut);
  // Only the exact lower-case prefix is removed; any other text passes through unchanged.
  if (url.compare(0, 7, "file://") == 0) url.erase(0, 7);
  return url;
}

// Keeps the trailing slash, e.g. "/help/a.html" gives "/help/", so ResolveLink can append a
// relative name without adding a separator; a path without a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The target of a link on a page in baseFolder: absolute paths and file:// addresses as they
// are, anything else relative to the page's folder with "." and ".." resolved.
std::string ResolveLink(const std::string& url, const std::string& baseFolder) {
  std::string path = PathOf(url);
  // An address that was only a fragment or query, such as "#top", is empty after PathOf and comes
  // back empty.
  if (path.empty()) return path;
  if (path[0] != '/') path = baseFolder + path;
  std::vector<std::string> parts;
  // Starts past the first character, which is the leading '/' of an absolute or base-prefixed
  // path.
  size_t start = 1;
  // Uses "<=" so the text after the last slash is also taken; a trailing slash yields an empty
  // part, which is skipped. Example: "/help/sub/../img/./a.png" keeps help, img and a.png and
  // gives "/help/img/a.png".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (part == "..") {
      // A ".." at the root has nothing to pop and is dropped, so the result cannot climb above
      // "/".
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const std::string& p : parts) out += "/" + p;
  // When every part cancelled out, the result is the root "/".
  return out.empty() ? std::string("/") : out;
}

// Escapes the four characters that matter in element text and double-quoted attributes; a single
// quote passes through unchanged.
std::string HtmlEscape(const std::string& s) {
  std::string out;
  for (const char c : s) {
    switch (c) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The object behind litehtml's font handle: it owns one reference to Scaled, released in
// delete_font, plus the decoration bits draw_text applies and the rounded metrics used to find the
// baseline.
struct TFont {
  cairo_scaled_font_t* Scaled = nullptr;
  unsigned Decoration = 0;
  litehtml::font_metrics Metrics;
};

}  // namespace

// The litehtml container. It reads the owner's size and writes its cursor, and it keeps the fonts,
// images, clip stack and clicked link for the document it holds.
class TLxHtmlViewer::TContainer : public litehtml::document_container {
 public:
  TContainer(TLxHtmlViewer& owner, const std::string& fontFolder)
      : Owner(owner), FontFolder(fontFolder) {
    // A null Library makes FaceOf return nullptr for every file, so create_font falls back to
    // cairo's toy face.
    if (FT_Init_FreeType(&Library) != 0) Library = nullptr;
  }
  virtual ~TContainer() {
    // The document is destroyed first because it calls back into this container while it goes,
    // before the faces it uses are released.
    Document.reset();
    // Null entries record files that failed to open and hold nothing to release.
    for (auto& [name, face] : Faces)
      if (face) cairo_font_face_destroy(face);
    Faces.clear();
    // The library goes last, after the faces whose destroy callbacks call FT_Done_Face.
    if (Library) FT_Done_FreeType(Library);
  }

  TLxHtmlViewer& Owner;
  std::string FontFolder;
  // The folder, with its trailing slash, that links, images and imported style sheets resolve
  // against.
  std::string BaseFolder;
  std::string Caption;
  FT_Library Library = nullptr;
  // File name to cairo face; a failed file stays cached as nullptr, so it is not tried again.
  std::map<std::string, cairo_font_face_t*> Faces;
  std::unique_ptr<litehtml::context> Context;
  litehtml::document::ptr Document;
  // Pushed by set_clip and popped by del_clip; each draw callback intersects all entries through
  // ApplyClip.
  std::vector<litehtml::position> Clips;
  // Set by on_anchor_click during on_lbutton_up and read back by MouseUp.
  std::string ClickedUrl;

  // The cairo face of a DejaVu file (nullptr when it cannot be opened: cairo's toy face then).
  cairo_font_face_t* FaceOf(const std::string& file) {
    // A cached nullptr also returns here, which sends the caller to the toy-face fallback.
    const auto it = Faces.find(file);
    if (it != Faces.end()) return it->second;
    cairo_font_face_t* face = nullptr;
    FT_Face ft = nullptr;
    // FontFolder is joined to the file name without a separator, so it has to end with one.
    if (Library && FT_New_Face(Library, (FontFolder + file).c_str(), 0, &ft) == 0) {
      face = cairo_ft_font_face_create_for_ft_face(ft, 0);
      // The FreeType face lives as long as the cairo face.
      static const cairo_user_data_key_t key{};
      cairo_font_face_set_user_data(face, &key, ft,
                                    [](void* p) { FT_Done_Face(static_cast<FT_Face>(p)); });
    }
    // Failures are cached too.
    Faces[file] = face;
    return face;
  }

  // Picks a DejaVu file by substring. "Courier New" with bold gives "DejaVuSansMono-Bold.ttf";
  // "Georgia, serif" with bold and italic gives "DejaVuSerif-BoldItalic.ttf"; "sans-serif"
  // contains both "serif" and "sans", so it stays "DejaVuSans.ttf".
  static std::string FileOfFamily(const std::string& families, bool bold, bool italic) {
    const std::string f = LowerCase(families);
    std::string base = "DejaVuSans";
    if (f.find("mono") != std::string::npos || f.find("courier") != std::string::npos)
      base = "DejaVuSansMono";
    else if ((f.find("serif") != std::string::npos && f.find("sans") == std::string::npos) ||
             f.find("times") != std::string::npos || f.find("georgia") != std::string::npos)
      base = "DejaVuSerif";
    const bool serif = base == "DejaVuSerif";
    std::string style;
    if (bold) style += "Bold";
    // The slanted style is named Italic for the serif family and Oblique for the others, as the
    // code builds it.
    if (italic) style += serif ? "Italic" : "Oblique";
    return base + (style.empty() ? "" : "-" + style) + ".ttf";
  }

  // Weights of 600 and up count as bold. size becomes the em size in pixels, and fm, when given,
  // receives the same metrics stored in the handle.
  litehtml::uint_ptr create_font(const char* faceName, int size, int weight,
                                 litehtml::font_style italic, unsigned int decoration,
                                 litehtml::font_metrics* fm) override {
    auto* font = new TFont;
    font->Decoration = decoration;
    cairo_font_face_t* face = FaceOf(
        FileOfFamily(faceName ? faceName : "", weight >= 600, italic == litehtml::fontStyleItalic));
    cairo_font_face_t* toy = nullptr;
    // The toy fallback is plain sans, so bold and italic are lost for it.
    if (!face)
      face = toy =
          cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_matrix_t matrix, ctm;
    // Scaling by size and using an identity device matrix give metrics in device pixels, because
    // pages are drawn without a transform.
    cairo_matrix_init_scale(&matrix, size, size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    font->Scaled = cairo_scaled_font_create(face, &matrix, &ctm, options);
    cairo_font_options_destroy(options);
    // The scaled font holds its own reference to the face, so the toy reference taken here can go;
    // cached faces keep theirs in Faces.
    if (toy) cairo_font_face_destroy(toy);
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font->Scaled, &fe);
    cairo_text_extents_t xe;
    cairo_scaled_font_text_extents(font->Scaled, "x", &xe);
    // Adding 0.5 before truncation rounds these non-negative values to the nearest pixel, e.g.
    // 13.4 gives 13 and 13.6 gives 14.
    font->Metrics.ascent = static_cast<int>(fe.ascent + 0.5);
    font->Metrics.descent = static_cast<int>(fe.descent + 0.5);
    font->Metrics.height = static_cast<int>(fe.height + 0.5);
    // The x-height is the ink height of the glyph "x".
    font->Metrics.x_height = static_cast<int>(xe.height + 0.5);
    if (fm) *fm = font->Metrics;
    return reinterpret_cast<litehtml::uint_ptr>(font);
  }

  // Releases the handle's scaled-font reference and the TFont itself; a null handle is ignored.
  void delete_font(litehtml::uint_ptr hFont) override {
    auto* font = reinterpret_cast<TFont*>(hFont);
    if (!font) return;
    cairo_scaled_font_destroy(font->Scaled);
    delete font;
  }

  // Returns the rounded advance, where the next text would start, rather than the ink width; null
  // text or font gives 0.
  int text_width(const char* text, litehtml::uint_ptr hFont) override {
    auto* font = reinterpret_cast<TFont*>(hFont);
    if (!font || !text) return 0;
    cairo_text_extents_t ext;
    cairo_scaled_font_text_extents(font->Scaled, text, &ext);
    return static_cast<int>(ext.x_advance + 0.5);
  }

  static void SetColor(cairo_t* cr, const litehtml::web_color& c) {
    // Maps 0..255 channels to cairo's 0..1, e.g. 255 gives 1.0 and 128 gives about 0.502.
    cairo_set_source_rgba(cr, c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0);
  }

  // Each cairo_clip intersects with the current clip, so the result is the overlap of all stacked
  // rectangles; callers wrap this in save and restore so the clip does not outlast the call.
  void ApplyClip(cairo_t* cr) {
    for (const litehtml::position& clip : Clips) {
      cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
      cairo_clip(cr);
    }
  }

  void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    auto* font = reinterpret_cast<TFont*>(hFont);
    if (!cr || !font || !text) return;
    // Save and restore keep the clip, font and colour from leaking into later callbacks.
    cairo_save(cr);
    ApplyClip(cr);
    cairo_set_scaled_font(cr, font->Scaled);
    SetColor(cr, color);
    // The baseline sits descent pixels above the box bottom, e.g. bottom 30 and descent 4 give 26.
    const double baseline = pos.bottom() - font->Metrics.descent;
    cairo_move_to(cr, pos.left(), baseline);
    cairo_show_text(cr, text);
    const int tw = text_width(text, hFont);
    auto lineAt = [&](double y) {
      cairo_set_line_width(cr, 1);
      // The half-pixel offset centres a 1-pixel line on one pixel row instead of blurring it over
      // two.
      cairo_move_to(cr, pos.left(), y + 0.5);
      cairo_line_to(cr, pos.left() + tw, y + 0.5);
      cairo_stroke(cr);
    };
    // Underline goes one pixel below the baseline, line-through half the x-height above it, and
    // overline at the ascent; baseline 26 with x-height 8 puts line-through at row 22.
    if (font->Decoration & litehtml::font_decoration_underline) lineAt(baseline + 1);
    if (font->Decoration & litehtml::font_decoration_linethrough)
      lineAt(baseline - font->Metrics.x_height / 2.0);
    if (font->Decoration & litehtml::font_decoration_overline)
      lineAt(baseline - font->Metrics.ascent);
    cairo_restore(cr);
  }

  // 96 pixels per inch over 72 points, with integer division: 12 pt gives 16 px and 10 pt gives 13
  // px.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 14; }
  const char* get_default_font_name() const override { return "DejaVu Sans"; }

  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr) return;
    cairo_save(cr);
    ApplyClip(cr);
    SetColor(cr, marker.color);
    const litehtml::position& p = marker.pos;
    // The radius is half the width less half a pixel, at least 1.5, e.g. width 6 gives 2.5 and
    // width 2 gives 1.5.
    const double r = std::max(1.5, p.width / 2.0 - 0.5);
    const double cx = p.x + p.width / 2.0, cy = p.y + p.height / 2.0;
    switch (marker.marker_type) {
      case litehtml::list_style_type_square:
        cairo_rectangle(cr, p.x, p.y, p.width, p.height);
        cairo_fill(cr);
        break;
      case litehtml::list_style_type_circle:
        cairo_set_line_width(cr, 1);
        // 6.2832 is just over 2π, a full circle.
        cairo_arc(cr, cx, cy, r, 0, 6.2832);
        cairo_stroke(cr);
        break;
      case litehtml::list_style_type_none:
        break;
      // Every other marker type, disc included, gets a filled dot.
      default:
        cairo_arc(cr, cx, cy, r, 0, 6.2832);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
  }

  // Pictures: PNG files next to the page.
  std::map<std::string, cairo_surface_t*> Images;
  cairo_surface_t* ImageOf(const char* src) {
    if (!src) return nullptr;
    // The source resolves against the current page's folder, and the resolved path is the cache
    // key.
    const std::string path = ResolveLink(src, BaseFolder);
    const auto it = Images.find(path);
    if (it != Images.end()) return it->second;
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    // cairo returns an error surface rather than nullptr, so the status is checked and the error
    // surface released.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(image);
      image = nullptr;
    }
    Images[path] = image;
    return image;
  }
  void ClearImages() {
    for (auto& [path, image] : Images)
      if (image) cairo_surface_destroy(image);
    Images.clear();
  }

  // Loads into the cache so that later size queries and background draws find the image.
  void load_image(const char* src, const char*, bool) override { ImageOf(src); }
  void get_image_size(const char* src, const char*, litehtml::size& sz) override {
    cairo_surface_t* image = ImageOf(src);
    // An image that failed to load takes no space (0 x 0).
    sz.width = image ? cairo_image_surface_get_width(image) : 0;
    sz.height = image ? cairo_image_surface_get_height(image) : 0;
  }

  // Uses only the horizontal radius of each corner, limited to half the shorter side, e.g. a 100 x
  // 20 box with radius 15 gets 10; the arcs run clockwise from the top-right corner.
  static void RoundedRect(cairo_t* cr, const litehtml::position& box,
                          const litehtml::border_radiuses& r) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    const double tl = std::min<double>(r.top_left_x, std::min(w, h) / 2);
    const double tr = std::min<double>(r.top_right_x, std::min(w, h) / 2);
    const double br = std::min<double>(r.bottom_right_x, std::min(w, h) / 2);
    const double bl = std::min<double>(r.bottom_left_x, std::min(w, h) / 2);
    constexpr double pi = 3.14159265358979;
    cairo_new_path(cr);
    cairo_arc(cr, x + w - tr, y + tr, tr, -pi / 2, 0);
    cairo_arc(cr, x + w - br, y + h - br, br, 0, pi / 2);
    cairo_arc(cr, x + bl, y + h - bl, bl, pi / 2, pi);
    cairo_arc(cr, x + tl, y + tl, tl, pi, 3 * pi / 2);
    cairo_close_path(cr);
  }

  // Clips to the rounded clip box, paints the colour when it is not fully transparent, then places
  // the image at position_x/position_y, tiled unless repeat is no-repeat.
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr) return;
    cairo_save(cr);
    ApplyClip(cr);
    RoundedRect(cr, bg.clip_box, bg.border_radius);
    cairo_clip(cr);
    if (bg.color.alpha) {
      SetColor(cr, bg.color);
      cairo_paint(cr);
    }
    if (cairo_surface_t* image = bg.image.empty() ? nullptr : ImageOf(bg.image.c_str())) {
      cairo_set_source_surface(cr, image, bg.position_x, bg.position_y);
      if (bg.repeat != litehtml::background_repeat_no_repeat)
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
      cairo_paint(cr);
    }
    cairo_restore(cr);
  }

  // Each side is filled as a solid band of its width along the box edge, and later sides paint
  // over earlier ones at the corners.
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b,
                    const litehtml::position& box, bool) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    if (!cr) return;
    cairo_save(cr);
    ApplyClip(cr);
    auto side = [&](const litehtml::border& border, double x, double y, double w, double h) {
      // A zero width or a style of none or hidden, the enum values up to border_style_hidden,
      // draws nothing.
      if (border.width <= 0 || border.style <= litehtml::border_style_hidden) return;
      SetColor(cr, border.color);
      cairo_rectangle(cr, x, y, w, h);
      cairo_fill(cr);
    };
    side(b.top, box.x, box.y, box.width, b.top.width);
    // The bottom band ends at the box bottom, e.g. y 20 and height 50 with width 2 fill rows
    // 68..69.
    side(b.bottom, box.x, box.bottom() - b.bottom.width, box.width, b.bottom.width);
    side(b.left, box.x, box.y, b.left.width, box.height);
    side(b.right, box.right() - b.right.width, box.y, b.right.width, box.height);
    cairo_restore(cr);
  }

  // A null caption becomes empty; Title returns this text.
  void set_caption(const char* caption) override { Caption = caption ? caption : ""; }
  void set_base_url(const char* baseUrl) override {
    // A base address resolves against the current folder and keeps only its folder, e.g. "/help/"
    // with "sub/x.html" gives "/help/sub/"; an empty one is ignored.
    if (baseUrl && *baseUrl) BaseFolder = FolderOf(ResolveLink(baseUrl, BaseFolder));
  }
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char* url, const litehtml::element::ptr&) override {
    // Only records the address; MouseUp follows it after litehtml has returned.
    ClickedUrl = url ? url : "";
  }
  // Stores the cursor name on the owner for the application to read.
  void set_cursor(const char* cursor) override { Owner.FCursor = cursor ? cursor : ""; }
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override {
    if (tt == litehtml::text_transform_uppercase) text = UpperCase(text);
    if (tt == litehtml::text_transform_lowercase) text = LowerCase(text);
    // Capitalising upper-cases only the first byte of the whole string.
    if (tt == litehtml::text_transform_capitalize && !text.empty())
      text[0] = static_cast<char>(AsciiUpper(static_cast<unsigned char>(text[0])));
  }
  // Resolves against the importing sheet's folder, or the page's folder when there is none; an
  // unreadable file gives an empty sheet. baseurl is set to the resolved path so nested imports
  // resolve from there.
  void import_css(litehtml::tstring& text, const litehtml::tstring& url,
                  litehtml::tstring& baseurl) override {
    const std::string path = ResolveLink(url, baseurl.empty() ? BaseFolder : FolderOf(baseurl));
    const auto bytes = ReadWholeFile(path);
    text = bytes ? *bytes : std::string();
    baseurl = path;
  }
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool,
                bool) override {
    // Only the rectangle is kept, so rounded clips act as plain rectangles.
    Clips.push_back(pos);
  }
  void del_clip() override {
    // The guard makes an unmatched del_clip a no-op.
    if (!Clips.empty()) Clips.pop_back();
  }
  // The client area is the viewer size at the origin; scrolling is applied by the draw offset in
  // PaintTo.
  void get_client_rect(litehtml::position& client) const override {
    client.x = 0;
    client.y = 0;
    client.width = Owner.FWidth;
    client.height = Owner.FHeight;
  }
  std::shared_ptr<litehtml::element> create_element(
      const char*, const litehtml::string_map&,
      const std::shared_ptr<litehtml::document>&) override {
    // Returning nullptr leaves element creation to litehtml.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = Owner.FWidth;
    media.height = Owner.FHeight;
    // The device size is fixed at 800 x 600, whatever the viewer size, while width and height
    // follow the viewer; resolution matches pt_to_px's 96.
    media.device_width = 800;
    media.device_height = 600;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }
};

// The container keeps a reference to this viewer, which owns it.
TLxHtmlViewer::TLxHtmlViewer(const std::string& fontFolder)
    : FContainer(std::make_unique<TContainer>(*this, fontFolder)) {}

TLxHtmlViewer::~TLxHtmlViewer() {
  // ~TContainer releases fonts but not Images, so the document goes first and the images are freed
  // here.
  FContainer->Document.reset();
  FContainer->ClearImages();
}

// Sizes below 1 become 1; the page is laid out again at the new width, and the scroll is clamped
// again because the height may have changed.
void TLxHtmlViewer::SetSize(int32_t width, int32_t height) {
  FWidth = std::max(1, width);
  FHeight = std::max(1, height);
  if (FContainer->Document) FContainer->Document->render(FWidth);
  SetVScrollPos(FScroll);
}

int32_t TLxHtmlViewer::DocumentHeight() const {
  return FContainer->Document ? FContainer->Document->height() : 0;
}

void TLxHtmlViewer::SetVScrollPos(int32_t value) {
  // A 1000-pixel page in a 600-pixel view allows 0..400; a page shorter than the view allows only
  // 0.
  FScroll = std::clamp(value, 0, std::max(0, DocumentHeight() - FHeight));
}

void TLxHtmlViewer::LoadFromFile(const std::string& path) {
  // PathOf drops any fragment, so loading always starts at the top of the page.
  FCurrentFile = PathOf(path);
  const auto bytes = ReadWholeFile(FCurrentFile);
  FMissing = !bytes;
  // Set before Layout so images and style sheets found during document creation resolve from this
  // page's folder; the not-found page's index link resolves from the missing page's folder too.
  FContainer->BaseFolder = FolderOf(FCurrentFile);
  if (bytes) {
    Layout(*bytes);
    return;
  }
  Log("INFO: Help page not found: " + FCurrentFile);
  // With no slash, rfind gives npos and npos + 1 is 0, so the whole path is used.
  const std::string slash = FCurrentFile.substr(FCurrentFile.rfind('/') + 1);
  Layout(
      "<html><head><title>Page not found</title></head>"
      "<body style=\"background:#0b1222;margin:24px;font-family:DejaVu Sans\">"
      "<h2 style=\"color:#f5d77a\">This page is not in the help</h2>"
      "<p>The page <b>" +
      HtmlEscape(slash) +
      "</b> could not be found in the help folder.</p>"
      "<p><a href=\"index.html\">Back to the help index</a></p></body></html>");
}

void TLxHtmlViewer::Layout(const std::string& html) {
  // OnProcessing brackets the work with true and false.
  if (OnProcessing) OnProcessing(true);
  TContainer& c = *FContainer;
  // The old document goes before its context is replaced and its images are freed.
  c.Document.reset();
  c.ClearImages();
  c.Clips.clear();
  // The element under the pointer is gone with the old document, so the cursor is reset.
  FCursor.clear();
  c.Context = std::make_unique<litehtml::context>();
  char color[32];
  // Writes the low 24 bits of DefaultFontColor as a hex colour, e.g. 0xFFC0C0C0 gives "#c0c0c0";
  // this rule comes before masterCss and the page's own sheets, so they can override it.
  std::snprintf(color, sizeof color, "html { color: #%06x; }\n",
                static_cast<unsigned>(DefaultFontColor & 0xFFFFFF));
  c.Context->load_master_stylesheet((std::string(color) + masterCss).c_str());
  // The document may be nullptr; every other method checks for that.
  c.Document = litehtml::document::createFromUTF8(html.c_str(), &c, c.Context.get());
  if (c.Document) c.Document->render(FWidth);
  // Each new page starts at the top.
  FScroll = 0;
  if (OnProcessing) OnProcessing(false);
}

void TLxHtmlViewer::PaintTo(uint32_t* pixels, int32_t width, int32_t height) {
  if (!pixels || width <= 0 || height <= 0) return;
  // Draws into a temporary cairo surface the size of the target, then copies it out.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  // Opaque black underneath makes each pixel fully opaque, so its premultiplied channels equal the
  // straight colour.
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  TContainer& c = *FContainer;
  if (c.Document) {
    litehtml::position clip;
    clip.x = 0;
    clip.y = 0;
    clip.width = width;
    clip.height = height;
    // Clips left from an earlier draw are dropped before each frame.
    c.Clips.clear();
    // Drawing at y = -FScroll puts document row FScroll at pixel row 0, e.g. FScroll 200 shows
    // rows 200 onward; the clip limits drawing to the target.
    c.Document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, -FScroll, &clip);
  }
  cairo_destroy(cr);
  // Flushing finishes cairo's drawing before the pixel data is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int32_t y = 0; y < height; ++y) {
    // Rows are addressed by stride, which may be larger than width * 4; the ptrdiff_t product
    // avoids int overflow.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t argb = row[x];  // premultiplied; the page is painted on opaque black
      const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
      // Moves red to the low byte and blue to bits 16..23, with alpha forced to 255, e.g.
      // 0xFF112233 becomes 0xFF332211.
      pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          r | (g << 8) | (b << 16) | 0xFF000000u;
    }
  }
  cairo_surface_destroy(surface);
}

// Finds the first anchor whose href equals href exactly and returns its placement in document
// coordinates, not scrolled; false when there is no document or no match.
bool TLxHtmlViewer::FindLink(const std::string& href, int32_t& x, int32_t& y, int32_t& width,
                             int32_t& height) const {
  if (!FContainer->Document) return false;
  for (const litehtml::element::ptr& a : FContainer->Document->root()->select_all("a")) {
    const char* target = a->get_attr("href");
    if (!target || href != target) continue;
    const litehtml::position box = a->get_placement();
    x = box.x;
    y = box.y;
    width = box.width;
    height = box.height;
    return true;
  }
  return false;
}

std::string TLxHtmlViewer::Title() const {
  return FContainer->Caption;
}

void TLxHtmlViewer::MouseMove(int32_t x, int32_t y) {
  if (!FContainer->Document) return;
  litehtml::position::vector redraw;
  // Document coordinates add the scroll offset, while client coordinates stay as given; the redraw
  // list is unused because PaintTo repaints the whole view.
  FContainer->Document->on_mouse_over(x, y + FScroll, x, y, redraw);
}

void TLxHtmlViewer::MouseDown(int32_t x, int32_t y) {
  if (!FContainer->Document) return;
  litehtml::position::vector redraw;
  FContainer->Document->on_lbutton_down(x, y + FScroll, x, y, redraw);
}

void TLxHtmlViewer::MouseUp(int32_t x, int32_t y) {
  if (!FContainer->Document) return;
  litehtml::position::vector redraw;
  // Cleared first, so ClickedUrl is non-empty afterwards only when this release hit a link.
  FContainer->ClickedUrl.clear();
  FContainer->Document->on_lbutton_up(x, y + FScroll, x, y, redraw);
  FPendingLink = FContainer->ClickedUrl;
  // The document is replaced only after litehtml has finished with its click.
  FollowPendingLink();
}

void TLxHtmlViewer::FollowPendingLink() {
  if (FPendingLink.empty()) return;
  // Taken out and cleared before any callback runs, so a reentrant call sees no pending link.
  const std::string url = std::move(FPendingLink);
  FPendingLink.clear();
  bool handled = false;
  if (OnHotSpotClick) OnHotSpotClick(url, handled);
  if (handled) return;
  // A link to a place on the same page leaves the page where it is.
  if (url[0] == '#') return;
  // The link resolves against the current folder, and its fragment is dropped, e.g. "/help/" with
  // "../x.html#a" loads "/x.html".
  LoadFromFile(ResolveLink(url, FContainer->BaseFolder));
}

}  // namespace lx
