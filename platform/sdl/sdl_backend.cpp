#include "platform/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>

#include "platform/render/render_error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/rect_transform.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/screen.h"
#include "platform/sdl/display_gpu.h"
#include "platform/sdl/font_lookup.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_start_lock.h"

namespace platform {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Presents this much shorter than the display's refresh interval, several in
// a row, mean vsync does not really wait.
constexpr double kFastPresentFraction = 0.5;
constexpr int kFastPresentsToGiveUp = 5;

// A software GL driver (llvmpipe) allocates several megabytes of binning
// blocks for every frame and frees them after it; by default the C library
// hands them back to the system each time and the next frame faults the
// pages in again (on the idle board, half the main thread's time). Up to
// 8 MB stays in the heap for reuse instead: with four raster threads that
// keeps the saving and adds about a megabyte to the peak (16 MB added two
// more and saved nothing further).
void KeepFrameBlocks() {
#if defined(__GLIBC__)
  constexpr int kKeptBytes = 8 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

// llvmpipe, the software GL driver, rasterizes on one thread per core; for
// a window this size waking and joining that many threads every frame costs
// more than they save (half the game's CPU on a 15-core machine), and four
// keep a whole frame well inside a 60 Hz refresh. A value the user set wins;
// other drivers ignore it.
void LimitSoftwareRasterThreads() {
  constexpr const char* kSoftwareRasterThreads = "4";
  setenv("LP_NUM_THREADS", kSoftwareRasterThreads, /*overwrite=*/0);
}

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The portrait layout at 90 % of the display's usable height, at most its own size.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{0, 0, 0, 0};
  float target_height = kReferenceHeight * 0.5625f;  // 720 points when the display says nothing
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
    target_height = std::min(kReferenceHeight, usable.h * 0.9f);
  }
  height = static_cast<int>(std::lround(target_height));
  width = static_cast<int>(std::lround(target_height * kReferenceWidth / kReferenceHeight));
}

constexpr const char* kNoDisplay = "no display";

// SDL falls back to drivers that show nothing; a game window must be seen,
// so those count only when asked for by name.
bool ShowsNothing(const char* driver) {
  const std::string name = driver ? driver : "";
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  return (name == "offscreen" || name == "dummy") && !(requested && name == requested);
}

// Starts SDL's video on a real display; an empty text, else why not. A
// display that is named may still refuse a connection for a moment (a
// virtual X server between two clients), so that case is tried again.
std::string StartVideo() {
  constexpr int kAttemptsWithADisplay = 5;
  constexpr Uint32 kPauseMs = 100;
  const bool display_named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
  std::string error;
  for (int attempt = 0; attempt < (display_named ? kAttemptsWithADisplay : 1); ++attempt) {
    if (attempt > 0) SDL_Delay(kPauseMs);
    if (SDL_InitSubSystem(kSubsystems) != 0) {
      error = SDL_GetError();
      continue;
    }
    if (!ShowsNothing(SDL_GetCurrentVideoDriver())) return {};
    error = kNoDisplay;
    SDL_QuitSubSystem(kSubsystems);
  }
  return error.empty() ? kNoDisplay : error;
}

}  // namespace

SdlBackend::SdlBackend(WindowOptions options) {
  std::unique_lock<std::mutex> starting(SdlStartLock());
  {
    // The sound output's thread waits for SDL's video to start (sdl_start_lock.h).
    struct VideoStartEnded {
      ~VideoStartEnded() { EndAnnouncedVideoStart(); }
    } video_start_ended;
    // The frame loop's own SIGINT/SIGTERM handlers take the quit path.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    LimitSoftwareRasterThreads();
    if (const std::string error = StartVideo(); !error.empty()) {
      const std::string hint = "use --headless, or run under xvfb-run";
      throw NoDisplayError(error == kNoDisplay ? "cannot open a window: no display (" + hint + ")"
                                               : "cannot open a window: " + error + " (no display; " + hint + ")");
    }
  }
  // Fontconfig reads its configuration for a few milliseconds: that runs
  // while the window and its renderer are made.
  std::future<FontFace> font_found = std::async(std::launch::async, FindChineseFont);
  // The sound output starts its part of SDL between the two.
  starting.unlock();
  try {
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) throw RenderError(std::string("SDL_image: ") + IMG_GetError());
    if (TTF_Init() != 0) throw RenderError(std::string("SDL_ttf: ") + TTF_GetError());

    starting.lock();
    int width = options.width;
    int height = options.height;
    if (width <= 0 || height <= 0) FitToDisplay(width, height);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw RenderError(std::string("cannot open a window: ") + SDL_GetError());
    const bool gpu = options.drawing == WindowDrawing::Gpu ||
                     (options.drawing == WindowDrawing::Auto && DisplayDrawsWithGpu(window_));
    if (gpu) {
      KeepFrameBlocks();
      const Uint32 vsync_flag = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
      sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync_flag);
    }
    if (!sdl_renderer_) {
      // The window's own pixels, sent to the X server with shared memory,
      // rather than a texture of another renderer.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_renderer_) throw RenderError(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_renderer_, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The software renderer's frames are shown by updating the window's
    // pixels, which SDL does not pace: the loop sleeps instead.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) refresh_interval_ = 1.0 / mode.refresh_rate;
    FontFace font = font_found.get();
    Log::Info(std::string("window: video ") + SDL_GetCurrentVideoDriver() + ", renderer " + info.name +
              (vsync_ ? ", vsync" : ", no vsync") + ", font " + font.family + " (" + font.file.string() + ")");
    starting.unlock();
    renderer_ = std::make_unique<SdlRenderer>(sdl_renderer_, std::move(font), software_ ? window_ : nullptr);
    wake_event_ = SDL_RegisterEvents(1);
  } catch (...) {
    if (!starting.owns_lock()) starting.lock();
    renderer_.reset();
    if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_QuitSubSystem(kSubsystems);
    throw;
  }
}

SdlBackend::~SdlBackend() {
  const std::lock_guard<std::mutex> stopping(SdlStartLock());
  renderer_.reset();  // its textures and fonts belong to the SDL renderer
  SDL_DestroyRenderer(sdl_renderer_);
  SDL_DestroyWindow(window_);
  TTF_Quit();
  IMG_Quit();
  SDL_QuitSubSystem(kSubsystems);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Renderer& SdlBackend::GetRenderer() { return *renderer_; }

void SdlBackend::SaveScreenshot(const std::filesystem::path& file) { renderer_->SaveScreenshot(file); }

uint32_t SdlBackend::WindowId() const { return SDL_GetWindowID(window_); }

Letterbox SdlBackend::InputLetterbox() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)});
}

Letterbox SdlBackend::OutputLetterbox() const { return renderer_->OutputLetterbox(); }

void SdlBackend::SetWindowSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }

bool SdlBackend::Hidden() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

bool SdlBackend::PacesItself() const { return vsync_ && vsync_waits_; }

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime) {
  if (event.windowID != WindowId()) return;
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
      const int focused = event.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
      if (focused != focus_) runtime.NotifyFocus(focused == 1);
      focus_ = focused;
      break;
    }
    case SDL_WINDOWEVENT_CLOSE: runtime.RequestQuit(); break;
    // What was presented may be gone or the wrong size: draw it whole again.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer_->ForgetKeptFrame(); break;
    default: break;
  }
}

void SdlBackend::PollEvents(Runtime& runtime) {
  if (woken_runtime_ != &runtime && wake_event_ != static_cast<uint32_t>(-1)) {
    // Only the event's number is kept: a late post from a worker thread
    // after the window is gone pushes into a closed queue, harmlessly.
    runtime.MainQueue().SetWaker([type = wake_event_] {
      SDL_Event wake{};
      wake.type = type;
      SDL_PushEvent(&wake);
    });
    woken_runtime_ = &runtime;
  }
  SDL_Event event;
  const Letterbox points = InputLetterbox();
  Screen::SetSize(points.window_size);
  while (SDL_PollEvent(&event)) {
    if (event.type == wake_event_) continue;
    if (event.type == SDL_QUIT) {
      runtime.RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, runtime);
    } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
      // The texture keeping the last frame lost its pixels.
      renderer_->ForgetKeptFrame();
    } else if (sink_) {
      input_.Translate(event, points, *sink_);
    }
  }
}

void SdlBackend::WaitForEvents(double seconds) {
  const int milliseconds = static_cast<int>(seconds * 1000);
  if (milliseconds <= 0) return;
  SDL_WaitEventTimeout(nullptr, milliseconds);
  // Waiting without taking an event leaves SDL's end-of-poll marker queued
  // before whatever comes in meanwhile; the next poll would stop at it and
  // leave that input for the frame after.
  SDL_FlushEvent(SDL_POLLSENTINEL);
}

void SdlBackend::Present(Runtime& /*runtime*/) {
  presented_ = renderer_->DrewLastFrame();
  if (!presented_) return;
  renderer_->PresentFrame();
  if (!PacesItself()) return;
  const double now = SteadySeconds();
  if (last_present_ > 0 && now - last_present_ < refresh_interval_ * kFastPresentFraction) {
    if (++fast_presents_ >= kFastPresentsToGiveUp) vsync_waits_ = false;
  } else {
    fast_presents_ = 0;
  }
  last_present_ = now;
}

}  // namespace platform
