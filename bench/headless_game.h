#pragma once
// The game as `tarnvale --headless` runs it: the runtime with the game's
// components and services, the packaged screens, the headless renderer
// building a draw list only when one is asked for, frames stepped by the
// fixed-step loop,
// started from "StartScene". Around it: a private data directory of its own
// holding the save a previous run left, a manual wall clock, and the weather
// stand-in and the report server in this process on free loopback ports, so
// nothing reaches the default service addresses or the machine's own state.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "platform/audio/audio.h"
#include "platform/automation/automation_driver.h"
#include "platform/drawing/headless_renderer.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "platform/sdl/make_audio_device.h"
#include "platform/ui/event_system.h"
#include "support/running_report_server.h"
#include "support/running_weather_standin.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"

namespace bench {

class HeadlessGame {
 public:
  static constexpr uint32_t kSeed = 20240501;

  // `shape` turns a new player's state into the one the previous run saved.
  explicit HeadlessGame(const std::function<void(game::SaveDataCom&)>& shape) {
    platform::Log::SetEnabled(false);
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    // The service answers for the game's own (frozen) time.
    weather_.emplace(game::Settings{}, platform::DateTime::Now());
    game::Settings settings = weather_->PointedAt(game::Settings{});
    settings.reporting.base_url = reports_.BaseUrl();
    game::Settings::SetCurrent(settings);
    platform::Random::Seed(kSeed);

    game::SaveDataCom save = game::SaveDataCom::GetDefaultSaveData();
    shape(save);
    game::WriteSaveFile(save);

    platform::AttachRenderer(runtime_, renderer_);
    platform::Audio::SetDevice(platform::MakeAudioDevice(true));
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    app::MakeGameContext(runtime_);
    platform::InstallPackagedScreens(runtime_.Scenes());
    platform::EventSystem::Current();
    app::StartGame(runtime_);
  }
  ~HeadlessGame() {
    runtime_.Shutdown();
    game::Settings::SetCurrent(previous_settings_);
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  platform::Runtime& Runtime() { return runtime_; }
  platform::AutomationDriver& Driver() { return driver_; }
  // One frame as the headless loop runs it.
  void RunFrame() { loop_.RunOneFrame(); }
  const platform::DrawList& LastFrame() const { return renderer_.LastFrame(); }

  // Frames until `done` holds; false when `seconds` of wall-clock time pass
  // first. Answers come over real sockets while frames run far faster than
  // their virtual time, so the wait is counted on the wall clock.
  bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

 private:
  // Declared in the order they are made; they go in the reverse order.
  game::TempHome home_;
  platform::ManualWallClock clock_{platform::DateTime(2024, 5, 1, 12, 0, 0), platform::TimeSpan::FromHours(8)};
  platform::ScopedWallClock scoped_clock_{clock_};
  game::Settings previous_settings_ = game::Settings::Current();
  report_server::RunningReportServer reports_;
  std::optional<weatherstandin::RunningWeatherStandin> weather_;
  platform::HeadlessBackend backend_;
  platform::HeadlessRenderer renderer_{platform::HeadlessRenderer::Building::OnRequest};
  platform::Runtime runtime_;
  platform::FrameLoop loop_{runtime_, backend_, platform::StepMode::FixedStep};
  platform::AutomationDriver driver_{runtime_, [this] { loop_.RunOneFrame(); }, loop_.FixedStep()};
};

}  // namespace bench
