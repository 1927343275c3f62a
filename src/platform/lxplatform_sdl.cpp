// The real window over SDL2.
#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <utility>

#include "base/lxfiles.h"
#include "platform/lxdebugwindow.h"
#include "platform/lxplatform.h"
#include "platform/lxwindowfit.h"

// The program's environment, passed to posix_spawnp so the opener inherits it.
extern char** environ;

namespace lx {

// Letters map to 'A'..'Z' (SDLK_c gives 67), digits and keypad 1..9 to '0'..'9', and F1..F12 to
// 112..123, each SDL range being contiguous.
uint16_t VirtualKeyOfSdlKey(int32_t key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
  // SDL places keypad 0 after keypad 9, so it is handled separately in the switch below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<uint16_t>('1' + (key - SDLK_KP_1));
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(vk::F1 + (key - SDLK_F1));
  // The punctuation keys under the window system's codes for them (186 .. 222).
  static constexpr std::pair<int32_t, uint16_t> punctuation[] = {
      {SDLK_SEMICOLON, 186},    {SDLK_EQUALS, 187},      {SDLK_COMMA, 188},
      {SDLK_MINUS, 189},        {SDLK_PERIOD, 190},      {SDLK_SLASH, 191},
      {SDLK_BACKQUOTE, 192},    {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220},
      {SDLK_RIGHTBRACKET, 221}, {SDLK_QUOTE, 222}};
  // A linear search over the eleven pairs.
  for (const auto& [sdl, code] : punctuation)
    if (key == sdl) return code;
  switch (key) {
    case SDLK_KP_0:
      return '0';
    case SDLK_BACKSPACE:
      return vk::Back;
    case SDLK_TAB:
      return vk::Tab;
    case SDLK_RETURN:
    // Keypad Enter counts as Return.
    case SDLK_KP_ENTER:
      return vk::Return;
    case SDLK_ESCAPE:
      return vk::Escape;
    case SDLK_SPACE:
      return vk::Space;
    case SDLK_PAGEUP:
      return vk::Prior;
    case SDLK_PAGEDOWN:
      return vk::Next;
    case SDLK_END:
      return vk::End;
    case SDLK_HOME:
      return vk::Home;
    case SDLK_LEFT:
      return vk::Left;
    case SDLK_UP:
      return vk::Up;
    case SDLK_RIGHT:
      return vk::Right;
    case SDLK_DOWN:
      return vk::Down;
    case SDLK_INSERT:
      return vk::Insert;
    case SDLK_DELETE:
      return vk::Delete;
    case SDLK_LSHIFT:
    // Left and right modifier keys map to one code each.
    case SDLK_RSHIFT:
      return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT:
      return vk::Menu;
    default:
      // Unmapped keys give 0, and Translate drops those key-downs.
      return 0;
  }
}

namespace {

uint8_t ShiftOf(Uint16 mod) {
  uint8_t s = 0;
  // KMOD_SHIFT, KMOD_ALT and KMOD_CTRL each cover both the left and right keys.
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_ALT) s |= ssAlt;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  return s;
}

TLxMouseButton ButtonOf(Uint8 b) {
  if (b == SDL_BUTTON_RIGHT) return TLxMouseButton::mbRight;
  if (b == SDL_BUTTON_MIDDLE) return TLxMouseButton::mbMiddle;
  // Any button other than right and middle is reported as left.
  return TLxMouseButton::mbLeft;
}

// Whether the renderer draws through OpenGL on a software rasteriser, which costs about twice
// what SDL's own software renderer does.
bool OnSoftwareRasteriser(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // Only an OpenGL renderer with a current GL context is examined; anything else counts as not
  // software.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext())
    return false;
  using TGetString = const unsigned char* (*)(unsigned int);
  // glGetString is fetched at run time through SDL, so the program needs no link-time OpenGL
  // dependency.
  auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int glRenderer = 0x1F01;
  const auto* name = reinterpret_cast<const char*>(getString(glRenderer));
  // The renderer string is matched against three names of software OpenGL implementations.
  return name && (std::strstr(name, "llvmpipe") || std::strstr(name, "softpipe") ||
                  std::strstr(name, "Software Rasterizer"));
}

// SDL's software renderer. Its finished picture goes to the window as it is: SDL would otherwise
// hand each frame to an OpenGL texture behind the window, which on a software rasteriser costs
// more than drawing the frame. A SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Owns the SDL window, the render device and two system cursors. It also keeps the frame pacing
// state, the windowed size to store, and the openers still to reap.
class TLxSdlWindow : public TLxWindow {
 public:
  TLxSdlWindow(SDL_Window* window, std::unique_ptr<TLxRenderDevice> device, std::string sizeFile)
      : Window(window), RenderDevice(std::move(device)), SizeFile(std::move(sizeFile)) {
    Arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    Wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    // Enables SDL_TEXTINPUT events, which Translate turns into TextInput.
    SDL_StartTextInput();
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(Window);
    // An unknown rate or one outside 24..500 Hz falls back to 60.
    const int hz = SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 &&
                           mode.refresh_rate >= 24 && mode.refresh_rate <= 500
                       ? mode.refresh_rate
                       : 60;
    // The frame period is in performance-counter ticks, e.g. a frequency of 1,000,000,000 at 60 Hz
    // gives 16,666,666.
    FramePeriod = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hz);
    // Records the opening size, so it is stored even when the window is never resized.
    SDL_GetWindowSize(Window, &WindowedWidth, &WindowedHeight);
  }
  ~TLxSdlWindow() override {
    // The last windowed size is written before anything is destroyed; the device, which uses the
    // window's renderer, goes before the window.
    if (!SizeFile.empty()) WriteFileAtomic(SizeFile, WindowSizeText(WindowedWidth, WindowedHeight));
    RenderDevice.reset();
    if (Arrow) SDL_FreeCursor(Arrow);
    if (Wait) SDL_FreeCursor(Wait);
    SDL_DestroyWindow(Window);
    // Balances the SDL_InitSubSystem in CreateSdlWindow.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool PollEvent(TLxEvent& event) override {
    // Checked first, so a termination request wins over queued input; the request is not cleared
    // here, so every later call reports Quit again.
    if (QuitForSignal(event)) return true;
    SDL_Event e;
    // Events that Translate rejects are dropped, and polling continues until one is accepted or
    // the queue is empty.
    while (SDL_PollEvent(&e))
      if (Translate(e, event)) return true;
    return false;
  }

  void WaitEvent(TLxEvent& event) override {
    // Woken now and then to notice a termination signal while the window is inactive.
    SDL_Event e;
    for (;;) {
      if (QuitForSignal(event)) return;
      // The 250 ms timeout bounds how long a termination request waits to be noticed.
      if (SDL_WaitEventTimeout(&e, 250) && Translate(e, event)) return;
    }
  }

  uint32_t TickCount() override { return SDL_GetTicks(); }
  uint64_t PerformanceCounter() override { return SDL_GetPerformanceCounter(); }
  uint64_t PerformanceFrequency() override { return SDL_GetPerformanceFrequency(); }
  void SetCaption(const std::string& caption) override {
    SDL_SetWindowTitle(Window, caption.c_str());
  }
  void SetWaitCursor(bool wait) override {
    Waiting = wait;
    SDL_SetCursor(wait ? Wait : Arrow);
  }
  bool WaitCursor() const override { return Waiting; }

  bool SetFullScreen(bool fullScreen) override {
    // The picture stays 800 x 600 and is scaled by the device; mouse coordinates are mapped
    // back to picture pixels.
    if (SDL_SetWindowFullscreen(Window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      return false;
    FullScreen = fullScreen;
    return true;
  }

  bool WaitForFrame(TLxEvent& event) override {
    for (;;) {
      const uint64_t now = SDL_GetPerformanceCounter();
      // NextFrame starts at 0, so the first idle frame is due at once.
      if (now >= NextFrame) {
        // Keeps the cadence; a frame more than a period late starts a new one.
        NextFrame = now - NextFrame < FramePeriod ? NextFrame + FramePeriod : now + FramePeriod;
        return false;
      }
      if (QuitForSignal(event)) return true;
      // The remaining wait in milliseconds, rounded down; 0 becomes 1 in the call below.
      const uint64_t left = (NextFrame - now) * 1000 / SDL_GetPerformanceFrequency();
      SDL_Event e;
      // A rejected event loops back to check the time again.
      if (SDL_WaitEventTimeout(&e, static_cast<int>(left > 0 ? left : 1)) && Translate(e, event))
        return true;
    }
  }
  bool IsFullScreen() const override { return FullScreen; }

  void OpenDocument(const std::string& target) override {
    // No shell string: the target is one argument of xdg-open, whatever it contains.
    char program[] = "xdg-open";
    // A copy, because argv needs mutable char pointers.
    std::string arg = target;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH; a failed start is ignored, and a started child is kept so it can
    // be reaped.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0)
      Children.push_back(pid);
    // Reaps without blocking, so finished openers are collected the next time a document is
    // opened.
    ReapChildren();
  }

  void ShowError(const std::string& title, const std::string& text) override {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), Window);
  }

  TLxRenderDevice& Device() override { return *RenderDevice; }

 private:
  bool QuitForSignal(TLxEvent& event) const {
    if (!TerminationRequested()) return false;
    event = TLxEvent{};
    event.Kind = TLxEventKind::Quit;
    return true;
  }

  void ReapChildren() {
    for (size_t i = 0; i < Children.size();) {
      // A non-zero result, the child's pid once it exits or -1 on error, removes the entry; 0
      // means it is still running.
      if (waitpid(Children[i], nullptr, WNOHANG) != 0) {
        Children.erase(Children.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }

  bool Translate(const SDL_Event& e, TLxEvent& out) {
    out = TLxEvent{};
    // Events taken by the debug window are dropped.
    if (DebugWindowEvent(&e)) return false;
    switch (e.type) {
      case SDL_QUIT:
        out.Kind = TLxEventKind::Quit;
        return true;
      case SDL_KEYDOWN:
        out.Kind = TLxEventKind::KeyDown;
        out.Key = VirtualKeyOfSdlKey(e.key.keysym.sym);
        out.Shift = ShiftOf(e.key.keysym.mod);
        return out.Key != 0;
      case SDL_TEXTINPUT: {
        // Characters are single bytes: keep those of Latin-1 from the UTF-8 text.
        const unsigned char* s = reinterpret_cast<const unsigned char*>(e.text.text);
        // Keeps ASCII and two-byte sequences below 0x100: "é" (C3 A9) gives (3 << 6) | 0x29 =
        // 0xE9; longer sequences and stray continuation bytes are skipped, and the s[i + 1] check
        // stops at the terminator.
        for (size_t i = 0; s[i]; ++i) {
          if (s[i] < 0x80) {
            out.Text += static_cast<char>(s[i]);
          } else if ((s[i] & 0xE0) == 0xC0 && s[i + 1]) {
            const unsigned cp = ((s[i] & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            if (cp < 0x100) out.Text += static_cast<char>(cp);
            ++i;
          }
        }
        out.Kind = TLxEventKind::TextInput;
        // Input with nothing left after filtering is dropped.
        return !out.Text.empty();
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.Kind = e.type == SDL_MOUSEBUTTONDOWN ? TLxEventKind::MouseDown : TLxEventKind::MouseUp;
        out.Button = ButtonOf(e.button.button);
        MapMouse(e.button.x, e.button.y, out);
        // The modifier state is read when the event is translated, not when it happened.
        out.Shift = ShiftOf(SDL_GetModState());
        return true;
      case SDL_MOUSEMOTION:
        out.Kind = TLxEventKind::MouseMove;
        MapMouse(e.motion.x, e.motion.y, out);
        out.Shift = ShiftOf(SDL_GetModState());
        return true;
      case SDL_MOUSEWHEEL:
        out.Kind = TLxEventKind::MouseWheel;
        // Flipped (natural) scrolling is negated, so positive means away from the user; a zero
        // vertical step, such as a horizontal-only scroll, is dropped.
        out.Wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        return out.Wheel != 0;
      case SDL_WINDOWEVENT:
        // Only sizes from a window that is neither maximised nor full screen are recorded, so the
        // stored size is the plain windowed one.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !FullScreen &&
            !(SDL_GetWindowFlags(Window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN))) {
          WindowedWidth = e.window.data1;
          WindowedHeight = e.window.data2;
        }
        // Restoring counts as activation and minimising as deactivation.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED) {
          out.Kind = TLxEventKind::Activate;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          out.Kind = TLxEventKind::Deactivate;
          return true;
        }
        return false;
      default:
        return false;
    }
  }

  // Window coordinates to picture pixels: through the output's pixel size (which differs on
  // displays of high density) and the place of the picture on it.
  void MapMouse(int32_t x, int32_t y, TLxEvent& out) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(Window, &ww, &wh);
    // Without an output size or with an empty window, raw window coordinates are passed on.
    if (SDL_GetRendererOutputSize(RenderDevice->Renderer(), &ow, &oh) != 0 || ww <= 0 || wh <= 0) {
      out.X = x;
      out.Y = y;
      return;
    }
    // Scales to output pixels, e.g. a 800 x 600 window with 1600 x 1200 output maps x 100 to 200;
    // the 64-bit product avoids overflow.
    const int64_t px = static_cast<int64_t>(x) * ow / ww, py = static_cast<int64_t>(y) * oh / wh;
    // PictureViewport and PicturePoint then place the output pixel in the device's picture.
    const TLxPoint p =
        PicturePoint(PictureViewport(ow, oh, RenderDevice->Width(), RenderDevice->Height()),
                     static_cast<int32_t>(px), static_cast<int32_t>(py), RenderDevice->Width(),
                     RenderDevice->Height());
    out.X = p.X;
    out.Y = p.Y;
  }

  SDL_Window* Window;
  std::unique_ptr<TLxRenderDevice> RenderDevice;
  std::string SizeFile;
  int WindowedWidth = 800;
  int WindowedHeight = 600;
  uint64_t FramePeriod = 0;
  // Zero makes the first idle frame due immediately.
  uint64_t NextFrame = 0;
  SDL_Cursor* Arrow = nullptr;
  SDL_Cursor* Wait = nullptr;
  bool Waiting = false;
  bool FullScreen = false;
  // Process ids of spawned openers not yet reaped.
  std::vector<pid_t> Children;
};

}  // namespace

void ShowStandaloneError(const std::string& title, const std::string& text) {
  // When the box cannot be shown, the error goes to standard error.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

std::unique_ptr<TLxWindow> CreateSdlWindow(const std::string& caption, bool vsync,
                                           std::string& error, bool centred,
                                           const std::string& sizeFile) {
  // Every later failure path quits the video subsystem again, so init and quit stay balanced.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing (offscreen, dummy): the game
  // would run unseen. A window needs a driver that shows one, unless SDL_VIDEODRIVER names the
  // driver on purpose.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* named = SDL_getenv("SDL_VIDEODRIVER");
  const std::string current = driver ? driver : "";
  // Any non-empty SDL_VIDEODRIVER skips the check; otherwise only x11 and wayland are accepted.
  if (!(named && *named) && current != "x11" && current != "wayland") {
    error = "no display: the video driver \"" + current + "\" shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The stored size, else the largest whole multiple of the picture the display holds.
  SDL_Rect usable{0, 0, 800, 600};
  // Usable bounds of display 0; when they are unavailable, 800 x 600 is used.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 800, 600};
  const int32_t scale = OpeningScale(usable.w, usable.h);
  int width = 800 * scale, height = 600 * scale;
  if (!sizeFile.empty()) {
    if (const auto text = ReadWholeFile(sizeFile)) {
      if (const auto stored = ParseWindowSize(*text)) {
        // A stored size is capped at the usable area, though the cap is never below 800 x 600:
        // usable 1366 x 728 with stored 2000 x 1500 gives 1366 x 728, and usable 640 x 480 with
        // stored 1000 x 900 gives 800 x 600.
        width = std::min(stored->Width, std::max(usable.w, 800));
        height = std::min(stored->Height, std::max(usable.h, 600));
      }
    }
  }
  const int position = centred ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
  SDL_Window* window =
      SDL_CreateWindow(caption.c_str(), position, position, width, height,
                       SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The window cannot shrink below half the picture.
  SDL_SetWindowMinimumSize(window, 400, 300);
  // Linear filtering applies when the picture is scaled to the window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (renderer && OnSoftwareRasteriser(renderer)) {
    // OpenGL drawn by the processor: SDL's software renderer does the same work for less.
    SDL_DestroyRenderer(renderer);
    renderer = CreateSoftwareRenderer(window);
    // When the software renderer cannot be created, the accelerated flags are tried again.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, flags);
  }
  // With no renderer so far, the software renderer is tried as a last resort.
  if (!renderer) renderer = CreateSoftwareRenderer(window);
  if (!renderer) {
    error = SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The device draws a fixed 800 x 600 picture, whatever the window size.
  auto device = TLxRenderDevice::ForRenderer(renderer, 800, 600);
  return std::make_unique<TLxSdlWindow>(window, std::move(device), sizeFile);
}

}  // namespace lx
