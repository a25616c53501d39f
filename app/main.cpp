// Tarnvale: settings, backend choice and the start-up screen.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/command_line.h"
#include "app/data_location.h"
#include "app/game_registration.h"
#include "platform/automation/automation_script.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/settings.h"
#include "platform/ui/event_system.h"

namespace {

constexpr const char* kStartScreen = "StartScene";

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "tarnvale: %s\n", message.c_str());
  return status;
}

std::optional<std::string> ReadScript(const std::string& file) {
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
  if (line.log) platform::Log::ForceOn();

  try {
    std::optional<std::filesystem::path> settings_file;
    if (line.settings) settings_file = *line.settings;
    platform::Settings::SetCurrent(platform::LoadSettings(settings_file));
  } catch (const platform::SettingsError& error) {
    return Fail(error.what(), 2);
  }

  try {
    if (line.home) platform::SetPrivateDataDirectory(*line.home);
    platform::PrivateDataDirectory();
  } catch (const platform::AppPathsError& error) {
    return Fail(error.what(), 2);
  }

  const std::filesystem::path data_dir = line.data_dir ? std::filesystem::path(*line.data_dir) : app::DefaultDataDirectory();
  if (!std::filesystem::is_directory(data_dir)) return Fail("data folder " + data_dir.string() + " not found", 2);
  platform::Resources::SetDataRoot(data_dir);
  if (line.seed) platform::Random::Seed(*line.seed);

  std::optional<std::string> script;
  if (line.script) {
    script = ReadScript(*line.script);
    if (!script) return Fail("cannot read script " + *line.script, 2);
  }

  platform::Runtime runtime;
  app::RegisterGameComponents(platform::ComponentRegistry::Global());
  platform::InstallPackagedScreens(runtime.Scenes());
  platform::EventSystem::Current();  // pointer input, scripted or real, goes through hit testing
  runtime.Scenes().LoadScene(kStartScreen);

  // Until the desktop window lands, a windowed run is the headless backend at real time.
  platform::HeadlessBackend backend;
  const platform::StepMode mode = line.headless ? platform::StepMode::FixedStep : platform::StepMode::RealTime;
  if (!line.headless) platform::Log::Info("no window backend yet: running headless at real time");
  platform::FrameLoop loop(runtime, backend, mode);
  platform::InstallQuitSignalHandlers();

  if (!script) return loop.Run(line.quit_after_seconds);

  platform::AutomationDriver driver(runtime, [&loop] { loop.RunOneFrame(); }, loop.FixedStep());
  const platform::ScriptResult result = platform::RunAutomationScript(driver, *script, *line.script, std::cout);
  runtime.Shutdown();
  if (!result.ok) return Fail(result.error, 1);
  return 0;
}
