// Tarnvale: settings, backend choice and the start-up screen.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/settings.h"
#include "platform/audio/audio.h"
#include "platform/automation/automation_script.h"
#include "platform/drawing/headless_renderer.h"
#include "platform/native/app_version.h"
#include "platform/render/render_error.h"
#include "platform/res/component_registry.h"
#include "platform/res/data_location.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/make_audio_device.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_start_lock.h"
#include "platform/ui/event_system.h"

namespace {

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "tarnvale: %s\n", message.c_str());
  return status;
}

std::optional<std::string> ReadScript(const std::string& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

}  // namespace

int main(int argc, char** argv) {
  const app::CommandLineParse parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) return Fail(parsed.error + " (see tarnvale --help)", 2);
  const app::CommandLine& line = parsed.line;
  if (line.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  if (line.version) {
    std::printf("tarnvale %s\n", platform::ApplicationVersion().c_str());
    return 0;
  }
  // Developer log lines are off unless asked for; the game manager switches
  // them off again when it starts, which --log overrides.
  if (line.log) {
    platform::Log::ForceOn();
  } else {
    platform::Log::SetEnabled(false);
  }
  // From here on a SIGINT or SIGTERM, even during start-up, takes the quit path.
  platform::InstallQuitSignalHandlers();
  if (line.headless && line.renderer != "auto") {
    return Fail("--renderer chooses how the window draws; it cannot be used with --headless", 2);
  }
  if (line.headless && line.screenshot) {
    return Fail("--screenshot needs a window; it cannot be used with --headless", 2);
  }

  try {
    std::optional<std::filesystem::path> settings_file;
    if (line.settings) settings_file = *line.settings;
    game::Settings::SetCurrent(game::LoadSettings(settings_file));
  } catch (const platform::SettingsError& error) {
    return Fail(error.what(), 2);
  }

  try {
    if (line.home) platform::SetPrivateDataDirectory(*line.home);
    const std::filesystem::path& home = platform::PrivateDataDirectory();
    // The save could never be written there; better said now than at quit.
    std::error_code error;
    if (std::filesystem::exists(home, error) && !std::filesystem::is_directory(home, error)) {
      return Fail("private data directory " + home.string() + " is not a directory", 2);
    }
  } catch (const platform::AppPathsError& error) {
    return Fail(error.what(), 2);
  }

  const std::filesystem::path data_dir =
      line.data_dir ? std::filesystem::path(*line.data_dir) : platform::DefaultDataDirectory();
  if (!std::filesystem::is_directory(data_dir)) return Fail("data folder " + data_dir.string() + " not found", 2);
  platform::Resources::SetDataRoot(data_dir);
  if (line.seed) platform::Random::Seed(*line.seed);

  std::optional<std::string> script;
  if (line.script) {
    script = ReadScript(*line.script);
    if (!script) return Fail("cannot read script " + *line.script + " (it must be a readable file)", 2);
  }

  // The sound output opens on its own thread while the window opens, after
  // the window has started SDL's video.
  if (!line.headless) platform::AnnounceVideoStart();
  std::unique_ptr<platform::AudioDevice> audio = platform::MakeAudioDevice(line.headless);
  // The window opens before the runtime exists and closes after it is gone.
  std::unique_ptr<platform::SdlBackend> window;
  if (!line.headless) {
    try {
      platform::WindowOptions options;
      options.drawing = line.renderer == "gpu"        ? platform::WindowDrawing::Gpu
                        : line.renderer == "software" ? platform::WindowDrawing::Software
                                                      : platform::WindowDrawing::Auto;
      window = std::make_unique<platform::SdlBackend>(options);
    } catch (const platform::RenderError& error) {
      return Fail(error.what(), 1);
    }
  }
  platform::HeadlessBackend headless_backend;
  // Nothing looks at a headless run's frames (its automation dumps the node tree).
  platform::HeadlessRenderer headless_renderer(platform::HeadlessRenderer::Building::OnRequest);
  platform::Backend& backend = window ? static_cast<platform::Backend&>(*window) : headless_backend;

  platform::Runtime runtime;
  platform::AttachRenderer(runtime, window ? window->GetRenderer() : headless_renderer);
  platform::Audio::SetDevice(std::move(audio));
  app::RegisterGameComponents(platform::ComponentRegistry::Global());
  app::MakeGameContext(runtime);
  platform::InstallPackagedScreens(runtime.Scenes());
  // Pointer input, scripted or real, goes through hit testing.
  platform::EventSystem& events = platform::EventSystem::Current();
  if (window) window->SetInputSink(&events);
  app::StartGame(runtime);

  const platform::StepMode mode = line.headless ? platform::StepMode::FixedStep : platform::StepMode::RealTime;
  platform::FrameLoop loop(runtime, backend, mode);

  // The last frame stays drawable after the quit path has destroyed its objects.
  const auto save_screenshot_at_quit = [&](int status) {
    if (!line.screenshot || !window) return status;
    try {
      window->SaveScreenshot(*line.screenshot);
    } catch (const platform::RenderError& error) {
      return Fail(error.what(), 1);
    }
    return status;
  };

  if (!script) return save_screenshot_at_quit(loop.Run(line.quit_after_seconds));

  platform::AutomationDriver driver(
      runtime, [&loop] { loop.RunOneFrame(); }, loop.FixedStep());
  if (window) driver.SetScreenshotTaker([&window](const std::string& file) { window->SaveScreenshot(file); });
  const platform::ScriptResult result = platform::RunAutomationScript(driver, *script, *line.script, std::cout);
  runtime.Shutdown();
  if (!result.ok) return Fail(result.error, 1);
  return save_screenshot_at_quit(runtime.ExitStatus());
}
