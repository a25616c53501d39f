#pragma once
// What every window test of the game starts from: a real window, a runtime
// drawing into it with the game's components and the packaged data of the
// source tree, a real-time frame loop, the automation driver, and
// screenshots kept as test artefacts under the build tree.

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_registration.h"
#include "core/com_event_center.h"
#include "core/settings.h"
#include "e2e/screenshot_pixels.h"
#include "platform/automation/automation_driver.h"
#include "platform/drawing/renderer.h"
#include "platform/render/render_error.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/ui/event_system.h"

namespace e2e {

inline std::filesystem::path ArtifactDirectory() { return TARNVALE_E2E_ARTIFACTS; }

inline std::filesystem::path PackagedData() {
  return std::filesystem::path(TARNVALE_E2E_FIXTURES).parent_path().parent_path().parent_path() / "data";
}

class GameWindow {
 public:
  // Throws platform::NoDisplayError when there is no display to open on.
  GameWindow(int width, int height, const std::string& title,
             platform::WindowDrawing drawing = platform::WindowDrawing::Auto)
      : window_(OpenWindow(width, height, title, drawing)),
        loop_(runtime_, *window_, platform::StepMode::RealTime),
        driver_(
            runtime_, [this] { loop_.RunOneFrame(); }, platform::FrameLoop::kDefaultStep) {
    platform::Resources::SetDataRoot(PackagedData());
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    platform::AttachRenderer(runtime_, window_->GetRenderer());
    window_->SetInputSink(&platform::EventSystem::Current());
    driver_.SetScreenshotTaker([this](const std::string& file) { window_->SaveScreenshot(file); });
    std::filesystem::create_directories(ArtifactDirectory());
  }
  ~GameWindow() { window_->SetInputSink(nullptr); }
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  platform::Runtime& Runtime() { return runtime_; }
  platform::AutomationDriver& Driver() { return driver_; }
  platform::Letterbox Fit() const { return window_->OutputLetterbox(); }

  // The current frame, kept as <artefacts>/<name>.png and read back.
  ScreenshotPixels Shot(const std::string& name) {
    const std::filesystem::path file = ArtifactDirectory() / (name + ".png");
    driver_.Screenshot(file.string());
    return ScreenshotPixels(file);
  }

 private:
  static std::unique_ptr<platform::SdlBackend> OpenWindow(int width, int height, const std::string& title,
                                                          platform::WindowDrawing drawing) {
    platform::WindowOptions options;
    options.drawing = drawing;
    options.width = width;
    options.height = height;
    options.title = title;
    return std::make_unique<platform::SdlBackend>(options);
  }

  // Declared in the order they are made; they go in the reverse order.
  std::unique_ptr<platform::SdlBackend> window_;
  platform::Runtime runtime_;
  platform::FrameLoop loop_;
  platform::AutomationDriver driver_;
};

}  // namespace e2e
