#pragma once
// The composed game as a player runs it, headless and on virtual time: the
// start-up screen, the loading screen, then "demo" on the weather of the
// player's city with the garden one press away. Outside parties are local to
// the process: the stand-in weather and IP-location service on a free
// loopback port, the in-process advertising stand-in, and a reporting address
// that answers nothing. The private data directory is a fresh temporary one.
//
// Every frame moves the game clock and the manual wall clock by the same
// step. The game can be quit (saving as closing the window does) and
// launched again later on the wall clock, as a player leaving the phone in a
// pocket for hours does.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save_data_com.h"
#include "core/settings.h"
#include "platform/automation/automation_driver.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "support/running_weather_standin.h"
#include "support/temp_home.h"

namespace sim {

class SimulatedGame {
 public:
  static constexpr const char* kGardenButton = "WeatherPanel/Top/btn_Garden";
  static constexpr const char* kWeatherGuideButton = "WeatherPanel/Guide_Weather/Setp1/Btn_Setp1";
  // Local time of the first launch (UTC+8, as the players' phones).
  inline static const platform::DateTime kStart{2025, 3, 1, 10, 0, 0};

  static constexpr double kInputStep = 1.0 / 60.0;

  // `step` is the virtual time of one frame between inputs; `seed` seeds the
  // game's random numbers.
  // `previousRun` shapes the save the first launch finds (a new player's
  // state, written to disk as the game writes it); none: a new player.
  SimulatedGame(double step, uint32_t seed, const std::function<void(game::SaveDataCom&)>& previousRun = {});
  ~SimulatedGame();
  SimulatedGame(const SimulatedGame&) = delete;
  SimulatedGame& operator=(const SimulatedGame&) = delete;

  // Starts the game from its start-up screen and runs it until the weather
  // screen has drawn its forecast. Every frame first waits for the answers
  // to the requests made so far (the forecast, the reports), so a run's
  // frames do not depend on how fast the sockets are.
  void Launch();
  // The quit path, as closing the window takes it: the save is on disk after.
  void Quit();
  // Time passes on the wall clock with the game closed.
  void Absent(double seconds);
  bool Running() const { return runtime_ != nullptr; }

  // One frame of `seconds` of virtual time (at most the step).
  void Frame(double seconds);
  void Frame() { Frame(step_); }
  // The driver's presses and drags run at the display's rate whatever the
  // step, as a finger moves on a phone; their frames count like any other.
  platform::AutomationDriver& Driver() { return *driver_; }
  platform::Runtime& Runtime() const { return *runtime_; }
  platform::Node* Find(std::string_view path) const;
  bool Showing(std::string_view path) const;

  double Step() const { return step_; }
  // Stepped frames since the first launch.
  int64_t FrameCount() const { return frames_; }
  // Virtual seconds since the first launch, absences included.
  double VirtualSeconds() const { return virtual_seconds_; }

 private:
  // TMPDIR when set, else memory-backed when the machine has it: the game
  // syncs its save to disk at every write, and the checks save once a
  // virtual minute.
  static std::filesystem::path HomeParent();
  void MakeRuntime();

  double step_;
  uint32_t seed_;
  int64_t frames_ = 0;
  double virtual_seconds_ = 0;
  game::TempHome home_{HomeParent()};
  platform::ManualWallClock clock_{kStart, platform::TimeSpan::FromHours(8)};
  platform::ScopedWallClock scoped_clock_{clock_};
  game::Settings previous_settings_ = game::Settings::Current();
  std::optional<weatherstandin::RunningWeatherStandin> weather_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::AutomationDriver> driver_;
};

}  // namespace sim
