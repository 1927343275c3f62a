/*
 * Opens a separate SDL window with a scrolling log on top and a panel of two selectable lists
 * below. It draws them with cairo into a pixel buffer and uploads that buffer to a streaming
 * texture. Create opens the window hidden, on a software renderer. Each window adds itself to a
 * shared registry, so DebugWindowEvent can hand every SDL event to each live window. Handle reacts
 * to events aimed at its own window; SetLines and Invalidate ask for redraws at most every
 * redrawPauseMs, and a request that comes too soon waits for a later event. Each redraw also keeps
 * an opaque copy of the picture for LastPicture.
 */
#include "platform/lxdebugwindow.h"

#include <SDL.h>
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace lx {

namespace {

class TSdlDebugWindow;
// The debug windows alive; the game window's event filter asks them.
std::vector<TSdlDebugWindow*>& Windows() {
  // A function-local static is built on first use, so the registry exists before any window
  // registers in it.
  static std::vector<TSdlDebugWindow*> windows;
  return windows;
}

// Pixel pitch of one log row; Draw fits (log height − 4) / 13 rows, never fewer than one.
constexpr int32_t lineHeight = 13;
// Height of one list entry; Click and Draw both map rows with it, so a click lands on the entry
// drawn there.
constexpr int32_t entryHeight = 15;
// Strip at the top of the panel that holds the list titles; entries start this far below the
// panel's top.
constexpr int32_t labelHeight = 20;
// Minimum gap between redraws asked for by Invalidate or by a pending Dirty flag; Show,
// SetSelected, clicks, scrolling and exposure draw at once.
constexpr uint32_t redrawPauseMs = 100;

class TSdlDebugWindow : public TLxDebugWindow {
 public:
  // Registers before anything else, so a window whose font failed to load still receives events;
  // if either FreeType call fails, FontFace stays null and Draw keeps cairo's default font.
  TSdlDebugWindow(SDL_Window* window, SDL_Renderer* renderer, int32_t panelHeight,
                  const std::vector<std::string>& left, const std::vector<std::string>& right)
      : Window(window), Renderer(renderer), PanelHeight(panelHeight), Lists{left, right} {
    Windows().push_back(this);
    // The face is read directly (not through fontconfig): the window holds nothing it does not
    // free again.
    if (FT_Init_FreeType(&Library) == 0 &&
        FT_New_Face(Library, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, &Face) == 0)
      FontFace = cairo_ft_font_face_create_for_ft_face(Face, 0);
  }
  ~TSdlDebugWindow() override {
    // Leaves the registry first, so DebugWindowEvent stops reaching it; the cairo face is dropped
    // before the FreeType face it was made from.
    Windows().erase(std::find(Windows().begin(), Windows().end(), this));
    if (FontFace) cairo_font_face_destroy(FontFace);
    if (Face) FT_Done_Face(Face);
    if (Library) FT_Done_FreeType(Library);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);  // the reference Create took
    if (Texture) SDL_DestroyTexture(Texture);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
  }

  // Draws at once, ignoring the redraw pause, because Draw does nothing while the window is
  // hidden.
  void Show() override {
    SDL_ShowWindow(Window);
    IsShown = true;
    Draw();
  }
  void Hide() override {
    SDL_HideWindow(Window);
    IsShown = false;
  }
  bool Shown() const override { return IsShown; }
  // The caller's vector is only pointed to, so it must outlive the window or be replaced; later
  // changes to it show at the next redraw.
  void SetLines(const std::vector<std::string>* lines) override {
    Lines = lines;
    Invalidate();
  }
  // Draws only if the last draw was at least redrawPauseMs ago, otherwise Dirty waits for a later
  // event in Handle; the unsigned subtraction stays right when SDL_GetTicks wraps.
  void Invalidate() override {
    Dirty = true;
    if (SDL_GetTicks() - LastDraw >= redrawPauseMs) Draw();
  }
  // Lists other than 0 and 1 are ignored; the index is not checked, and one outside the list
  // highlights no entry, like the initial -1.
  void SetSelected(int32_t list, int32_t index) override {
    if (list < 0 || list > 1) return;
    Selected[list] = index;
    Draw();
  }

  uint32_t WindowID() const override { return SDL_GetWindowID(Window); }
  // Width and height are the size Draw last chose for the texture; Picture stays empty until a
  // shown window has been fully drawn.
  std::vector<uint32_t> LastPicture(int32_t& width, int32_t& height) const override {
    width = TextureW;
    height = TextureH;
    return Picture;
  }

  // Returns whether the event was aimed at this window, so the caller can tell which events belong
  // to the debug window; every event, whoever it is for, also gives a pending redraw its chance.
  bool Handle(const SDL_Event& e) {
    const uint32_t id = SDL_GetWindowID(Window);
    uint32_t eventWindow = 0;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        eventWindow = e.window.windowID;
        if (eventWindow != id && e.window.event == SDL_WINDOWEVENT_CLOSE) {
          // The game window closes: without the debug window SDL would now report the end.
          SDL_Event quit{};
          quit.type = SDL_QUIT;
          SDL_PushEvent(&quit);
          return true;
        }
        if (eventWindow == id) {
          // Closing only hides the debug window; Show brings it back with its lists, selection and
          // scroll intact.
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) Hide();
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Draw();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        eventWindow = e.button.windowID;
        if (eventWindow == id) Click(e.button.x, e.button.y);
        break;
      // Button releases, motion, keys and text are claimed for this window but not acted on.
      case SDL_MOUSEBUTTONUP:
        eventWindow = e.button.windowID;
        break;
      case SDL_MOUSEMOTION:
        eventWindow = e.motion.windowID;
        break;
      case SDL_MOUSEWHEEL:
        eventWindow = e.wheel.windowID;
        if (eventWindow == id) {
          // Each wheel notch moves three lines; a positive y goes back to older lines, and Draw
          // caps Scroll at the oldest full page.
          Scroll = std::max(0, Scroll + e.wheel.y * 3);
          Draw();
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        eventWindow = e.key.windowID;
        break;
      case SDL_TEXTINPUT:
        eventWindow = e.text.windowID;
        break;
      default:
        break;
    }
    if (Dirty && IsShown && SDL_GetTicks() - LastDraw >= redrawPauseMs) Draw();
    return eventWindow == id;
  }

 private:
  // The renderer's output size; Click and Draw both measure their layout with it, so they agree.
  void Size(int32_t& w, int32_t& h) const { SDL_GetRendererOutputSize(Renderer, &w, &h); }

  void Click(int32_t x, int32_t y) {
    int32_t w = 0, h = 0;
    Size(w, h);
    // Entries begin labelHeight below the panel's top: h = 400 and PanelHeight = 150 give listTop
    // 270, and a click at y = 300 picks entry (300 − 270) / 15 = 2.
    const int32_t listTop = h - PanelHeight + labelHeight;
    if (y < listTop) return;
    // The left half of the window is list 0, the right half list 1.
    const int32_t list = x < w / 2 ? 0 : 1;
    const int32_t index = (y - listTop) / entryHeight;
    // A click below the last entry, or anywhere in an empty list, changes nothing.
    if (index >= static_cast<int32_t>(Lists[list].size())) return;
    Selected[list] = index;
    Draw();
    // OnSelect, if set, is called only after the new highlight has been drawn.
    if (OnSelect) OnSelect(list, index);
  }

  void Draw() {
    // The request counts as served even while hidden, so a hidden window is next drawn by Show.
    Dirty = false;
    LastDraw = SDL_GetTicks();
    if (!IsShown) return;
    int32_t w = 0, h = 0;
    Size(w, h);
    if (w <= 0 || h <= 0) return;
    // The streaming texture follows the output size and is rebuilt only when that size changes.
    if (!Texture || TextureW != w || TextureH != h) {
      if (Texture) SDL_DestroyTexture(Texture);
      Texture =
          SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
      TextureW = w;
      TextureH = h;
      if (!Texture) return;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (FontFace) cairo_set_font_face(cr, FontFace);
    cairo_set_font_size(cr, 10);

    // The log: the newest lines at the bottom of its area, scrolled back by the wheel.
    const int32_t logHeight = h - PanelHeight;
    // Rows that fit in the log area above the panel, never fewer than one.
    const int32_t visible = std::max(1, (logHeight - 4) / lineHeight);
    const int32_t count = Lines ? static_cast<int32_t>(Lines->size()) : 0;
    Scroll = std::min(Scroll, std::max(0, count - visible));
    const int32_t first = std::max(0, count - visible - Scroll);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, logHeight);
    cairo_clip(cr);
    for (int32_t i = first, row = 0; i < count && row < visible; ++i, ++row) {
      // Baseline of a row: 2 px top margin plus the row's full pitch, raised 3 px.
      cairo_move_to(cr, 3, 2 + lineHeight * (row + 1) - 3);
      cairo_show_text(cr, (*Lines)[static_cast<size_t>(i)].c_str());
    }
    cairo_restore(cr);

    // The panel with the two lists.
    cairo_set_source_rgb(cr, 0.83, 0.82, 0.78);
    cairo_rectangle(cr, 0, logHeight, w, PanelHeight);
    cairo_fill(cr);
    const char* titles[2] = {"Hand:", "Reels:"};
    for (int32_t list = 0; list < 2; ++list) {
      // Each list box is half the width less 3 px, leaving a gap between the two.
      const double left = list == 0 ? 2 : w / 2 + 1;
      const double width = w / 2.0 - 3;
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_move_to(cr, left + 2, logHeight + 14);
      cairo_show_text(cr, titles[list]);
      const double top = logHeight + labelHeight;
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_rectangle(cr, left, top, width, PanelHeight - labelHeight - 2);
      cairo_fill(cr);
      // Long entries stop at the edge of their list.
      cairo_save(cr);
      cairo_rectangle(cr, left, top, width, PanelHeight - labelHeight - 2);
      cairo_clip(cr);
      for (size_t i = 0; i < Lists[list].size(); ++i) {
        const double y = top + entryHeight * static_cast<double>(i);
        if (static_cast<int32_t>(i) == Selected[list]) {
          cairo_set_source_rgb(cr, 0.0, 0.47, 0.84);
          cairo_rectangle(cr, left, y, width, entryHeight);
          cairo_fill(cr);
          cairo_set_source_rgb(cr, 1, 1, 1);
        } else {
          cairo_set_source_rgb(cr, 0, 0, 0);
        }
        cairo_move_to(cr, left + 3, y + entryHeight - 4);
        cairo_show_text(cr, Lists[list][i].c_str());
      }
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    // Flushed before its memory is read, so all cairo drawing has landed in the buffer.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Picture gets the same pixels with red and blue swapped, so red sits in the low byte, and
    // alpha forced to 0xFF.
    Picture.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const uint32_t argb = reinterpret_cast<const uint32_t*>(data + y * stride)[x];
        Picture[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
            ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16) | 0xFF000000u;
      }
    // The texture takes cairo's ARGB32 buffer directly, with cairo's row stride.
    SDL_UpdateTexture(Texture, nullptr, cairo_image_surface_get_data(surface),
                      cairo_image_surface_get_stride(surface));
    cairo_surface_destroy(surface);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
    SDL_RenderPresent(Renderer);
  }

  SDL_Window* Window;
  SDL_Renderer* Renderer;
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;
  cairo_font_face_t* FontFace = nullptr;
  SDL_Texture* Texture = nullptr;
  std::vector<uint32_t> Picture;
  int32_t TextureW = 0, TextureH = 0;
  int32_t PanelHeight;
  std::vector<std::string> Lists[2];
  int32_t Selected[2] = {-1, -1};
  const std::vector<std::string>* Lines = nullptr;
  int32_t Scroll = 0;
  bool IsShown = false;
  bool Dirty = false;
  uint32_t LastDraw = 0;
};

}  // namespace

// Each failure puts SDL's message in error and undoes what was already done, including the video
// subsystem reference; on success the window owns that reference, the SDL window and the renderer,
// and stays hidden until Show.
std::unique_ptr<TLxDebugWindow> TLxDebugWindow::Create(int32_t left, int32_t top, int32_t width,
                                                       int32_t height, int32_t panelHeight,
                                                       const std::vector<std::string>& leftList,
                                                       const std::vector<std::string>& rightList,
                                                       std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow("Debug", left, top, width, height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_UTILITY);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // A picture of text and lists needs no graphics driver: the software renderer.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::make_unique<TSdlDebugWindow>(window, renderer, panelHeight, leftList, rightList);
}

bool DebugWindowEvent(const void* sdlEvent) {
  const auto& e = *static_cast<const SDL_Event*>(sdlEvent);
  bool mine = false;
  // Loops over a copy of the registry, so a window created or destroyed during handling cannot
  // break the loop; Handle comes before the OR, so every window sees the event even after one has
  // claimed it.
  for (TSdlDebugWindow* w : std::vector<TSdlDebugWindow*>(Windows())) mine = w->Handle(e) || mine;
  return mine;
}

}  // namespace lx
