#pragma once
// The desktop window: an SDL2 window with its renderer, the frame loop's
// backend. It turns window events into the runtime's focus and quit, pointer
// and key events into the InputSink, and presents each drawn frame (with
// vsync where the display gives it, or, drawn in software, by sending the
// window's changed rectangles). SDL headers stay inside platform/.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/render/letterbox.h"
#include "platform/runtime/frame_loop.h"
#include "platform/sdl/sdl_input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_WindowEvent;

namespace platform {

class InputSink;
class Renderer;
class SdlRenderer;

// How the window draws: through the GPU (SDL's accelerated renderer) or with
// SDL's software renderer straight into the window, which then sends the X
// server only the rectangles that changed. Auto takes software where GL would
// be a software rasterizer anyway (display_gpu.h).
enum class WindowDrawing { Auto, Gpu, Software };

struct WindowOptions {
  // Window size in points; 0 x 0 fits the portrait layout to the display.
  int width = 0;
  int height = 0;
  std::string title = "Tarnvale";
  bool vsync = true;
  WindowDrawing drawing = WindowDrawing::Auto;
};

class SdlBackend final : public Backend {
 public:
  // Opens the window. Throws NoDisplayError when there is no display to open
  // it on, RenderError for any other failure (no renderer, no Chinese font).
  explicit SdlBackend(WindowOptions options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void PollEvents(Runtime& runtime) override;
  void Present(Runtime& runtime) override;
  bool PresentedLastFrame() const override { return presented_; }
  void WaitForEvents(double seconds) override;
  bool PacesItself() const override;
  bool Hidden() const override;

  // Where pointer, wheel, text and key input goes; null drops it.
  void SetInputSink(InputSink* sink) { sink_ = sink; }

  // The renderer drawing into this window (attach it with AttachRenderer).
  Renderer& GetRenderer();
  SdlRenderer& GetSdlRenderer() { return *renderer_; }
  // The current frame as a PNG file.
  void SaveScreenshot(const std::filesystem::path& file);

  // The fit of the layout into the window's points (pointer input) and pixels (drawing).
  Letterbox InputLetterbox() const;
  Letterbox OutputLetterbox() const;
  void SetWindowSize(int width, int height);
  uint32_t WindowId() const;
  bool VsyncEnabled() const { return vsync_; }
  // True when SDL's software renderer draws the window.
  bool DrawsInSoftware() const { return software_; }

 private:
  void HandleWindowEvent(const SDL_WindowEvent& event, Runtime& runtime);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  InputSink* sink_ = nullptr;
  SdlInputTranslator input_;
  bool vsync_ = false;
  bool software_ = false;
  // Vsync that turns out not to wait (some virtual displays) stops counting
  // as pacing, so the loop sleeps instead of spinning.
  bool vsync_waits_ = true;
  int fast_presents_ = 0;
  double last_present_ = 0;
  double refresh_interval_ = 1.0 / 60.0;
  int focus_ = -1;  // -1 not yet known, else 0 or 1
  bool presented_ = false;
  // The event a task posted to the main loop pushes to end a wait.
  uint32_t wake_event_ = 0;
  const Runtime* woken_runtime_ = nullptr;
};

}  // namespace platform
