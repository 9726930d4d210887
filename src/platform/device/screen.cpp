/*
 * Keeps one window and one GL context in a single file-wide state, which both Screen and Window
 * read and change. Screen::Open makes a visible window at once. A headless screen is only a stored
 * size until Window::NeedContext makes a hidden window for its context. Both ways lead through
 * CreateWindow, which tears down what it began and throws when a step fails. Screen::Close puts
 * the whole state back to its defaults.
 */
#include "platform/device/screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/device/window.h"
#include "platform/log/log.h"
#include "platform/render/gpu.h"
#include "platform/render/graphics.h"
#include "platform/scene/runtime.h"

namespace vorn {
namespace {

constexpr const char* kTitle = "Lumbrovanter";
constexpr int kSmallestSide = 240;
/// How much of the desktop a window may take, leaving room for its frame.
constexpr float kLargestShare = 0.92f;

struct ScreenState {
  Vec2i size = Screen::kLandscapeSize;
  /// The window's size when it last lay each way, so that a size the player chose comes back with its orientation.
  Vec2i portraitSize = Screen::kPortraitSize, landscapeSize = Screen::kLandscapeSize;
  bool open = false;
  bool shown = false;
  bool fullScreen = false;
  bool software = false;
  // Set for a hidden window too, so a window here does not mean that a player sees one; shown
  // tells that.
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int contextNumber = 0;
} state;

/// SDL unloads the driver with the last window, and Mesa loses its global tables each time that happens.
void KeepDriverLoaded() {
  // The names are gathered first and opened afterwards, because the loader holds its own lock
  // while it walks the list. RTLD_NOLOAD loads nothing new; together with RTLD_NODELETE it only
  // marks what is already in memory to stay there.
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

// Copes with a half-made window, since CreateWindow calls it on failure. The context goes before
// the window it belongs to, and number 0 then says that there is none.
void DestroyWindow() {
  KeepDriverLoaded();
  if (state.context) SDL_GL_DeleteContext(state.context);
  if (state.window) SDL_DestroyWindow(state.window);
  state.context = state.window = nullptr;
  state.contextNumber = 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// A screen that was never opened ends with the runtime, so that each test starts from the same one.
void CloseWithRuntime() {
  // Several functions call this, but the handler is connected only the first time.
  static bool connected = false;
  if (std::exchange(connected, true)) return;
  Runtime::OnShutdown().Connect(Forever(), [] {
    if (!state.open) Screen::Close();
  });
}

// A size that fits is returned as it is. Otherwise both sides shrink by the same factor, so the
// shape stays. With 1280 by 720 on a usable area of 1024 by 768, room is about 0.736 and 0.981;
// the smaller one gives about 942 by 529.
Vec2i FitToDisplay(Vec2i size) {
  SDL_Rect usable;
  const int display = state.window ? SDL_GetWindowDisplayIndex(state.window) : 0;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return size;
  if (size.x <= usable.w && size.y <= usable.h) return size;
  const Vec2 room = Vec2(usable.w, usable.h) * kLargestShare / Vec2(size);
  return Vec2(size) * std::min(room.x, room.y);
}

bool IsAbsolutePath(const char* path) { return path && path[0] == '/'; }

/// Wayland cannot be reached without a runtime folder, and its library says so on the terminal each time it is tried:
/// with no display, that would be a second line beside the game's own.
void PassOverUnreachableWayland() {
  // A driver chosen in the environment is left alone, and an absolute path in either variable
  // means that Wayland may be reachable.
  if (SDL_getenv("SDL_VIDEODRIVER") || IsAbsolutePath(SDL_getenv("XDG_RUNTIME_DIR")) ||
      IsAbsolutePath(SDL_getenv("WAYLAND_DISPLAY"))) {
    return;
  }
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string_view name = SDL_GetVideoDriver(i);
    if (name != "wayland") drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", name);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

void CreateWindow(bool shown) {
  const auto fail = [](std::string_view what, std::string reason) {
    DestroyWindow();
    throw std::runtime_error(fmt::format("{} ({})", what, reason));
  };
  const gpu::DriverCall call;
  CloseWithRuntime();
  // Without a visible window, SDL leaves the interrupt and terminate signals to the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The override priority beats a driver named in the environment, so a hidden window never lands
  // on a real display.
  if (!shown) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (shown) PassOverUnreachableWayland();
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The driver hint matters only while the video system starts. Left in place, "offscreen" would
  // also apply to a visible window opened later.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  constexpr std::string_view kNoDisplay = "Cannot open a window: start the game on a desktop, or with --headless";
  if (!started) fail(kNoDisplay, SDL_GetError());
  // With no display SDL falls back to a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (shown && (driver == "offscreen" || driver == "dummy")) fail(kNoDisplay, "no display was found");

  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // The hidden window is a single pixel, there only to carry the context. The screen's logical
  // size stays in state.size.
  const Vec2i size = shown ? FitToDisplay(state.size) : Vec2i(1);
  state.window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
  // Covers a failed window as well, as the context then stays null. The SDL message is copied into
  // a string before DestroyWindow makes further SDL calls that could replace it.
  if (!state.context) fail("Cannot start OpenGL ES 3.0: install a graphics driver that has it", SDL_GetError());

  // Counts for the whole run and is not reset by Close, so a new context never gets the number of
  // an earlier one.
  static int contextsMade = 0;
  state.contextNumber = ++contextsMade;
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  state.software = renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
  if (!shown) return;
  Log::Info("Drawing with {}", renderer);
  SDL_SetWindowMinimumSize(state.window, kSmallestSide, kSmallestSide);
  // A hardware driver waits for the display's refresh; a software one presents without waiting.
  SDL_GL_SetSwapInterval(state.software ? 0 : 1);
}

}  // namespace

// Any earlier window goes first, including a hidden one made by NeedContext. A headless start
// makes none here.
void Screen::Open(bool headless) {
  if (state.window) DestroyWindow();
  if (!headless) CreateWindow(true);
  state.open = true;
  state.shown = !headless;
  Graphics::Start();
}

// Forgets the sizes remembered for each orientation as well.
void Screen::Close() {
  if (state.window) DestroyWindow();
  state = {};
}

bool Screen::IsOpen() { return state.open; }

Vec2i Screen::Size() {
  Vec2i size = state.size;
  if (state.shown) SDL_GetWindowSize(state.window, &size.x, &size.y);
  return size;
}

Vec2i Screen::DisplaySize() {
  SDL_DisplayMode mode;
  if (!state.shown || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state.window), &mode) != 0) return Size();
  return {mode.w, mode.h};
}

// While hidden or in full screen only the size is stored; SetFullScreen applies it on the way
// back. Each side is at least 1.
void Screen::Resize(Vec2i size) {
  CloseWithRuntime();
  state.size = glm::max(size, 1);
  if (!state.shown || state.fullScreen) return;
  SDL_SetWindowSize(state.window, state.size.x, state.size.y);
  // The value encodes the display's index, so the window is centred on the display it is already
  // on.
  const int centre = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(state.window));
  SDL_SetWindowPosition(state.window, centre, centre);
}

void Screen::SetOrientation(Orientation orientation) {
  // A window that already lies that way keeps the size that the player gave it.
  const Orientation now = GetOrientation();
  if (orientation == now) return;
  // The size being left is remembered first. A landscape window dragged to 1600 by 900 and turned
  // to portrait stores that size, and turning back asks for it again.
  if (!state.fullScreen) (now == Orientation::Portrait ? state.portraitSize : state.landscapeSize) = Size();
  const Vec2i size = orientation == Orientation::Portrait ? state.portraitSize : state.landscapeSize;
  Resize(state.shown ? FitToDisplay(size) : size);
}

Orientation Screen::GetOrientation() {
  // In full screen the window has the display's shape, so the stored size decides. A square counts
  // as landscape.
  const Vec2i size = state.fullScreen ? state.size : Size();
  return size.y > size.x ? Orientation::Portrait : Orientation::Landscape;
}

void Screen::KeepAwake() {
  if (state.shown) SDL_DisableScreenSaver();
}

void Screen::SetFullScreen(bool on) {
  CloseWithRuntime();
  if (on == state.fullScreen) return;
  // Read before the switch, while the window still has its own size.
  if (on) state.size = Size();
  state.fullScreen = on;
  if (state.shown) SDL_SetWindowFullscreen(state.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // The flag is already off here, so Resize reaches the window and does not merely store the size.
  if (!on) Resize(state.size);
}

bool Screen::IsFullScreen() { return state.fullScreen; }

bool Screen::HasFocus() { return !state.shown || SDL_GetKeyboardFocus() != nullptr; }

bool Window::IsShown() { return state.shown; }

void Window::NeedContext() {
  if (!state.context) CreateWindow(false);
}

int Window::ContextNumber() { return state.contextNumber; }

bool Window::IsSoftware() { return state.software; }

void Window::Present() {
  const gpu::DriverCall call;
  SDL_GL_SwapWindow(state.window);
}

}  // namespace vorn
