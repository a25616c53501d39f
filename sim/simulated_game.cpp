/*
 * Runs the game in-process on a clock that Frame and Absent move. The constructor sets up the
 * settings, the components and an optional save once. Launch and Quit then make and drop the
 * runtime and its driver, while the frame count, the virtual seconds and the private home carry
 * over from one launch to the next. Idle frames, the wait in Launch and the driver's input all go
 * through Frame.
 */
#include "sim/simulated_game.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "platform/http/http_client.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/event_system.h"
#include "support/save_fixtures.h"
#include "weather/weather_panel.h"

namespace sim {

namespace {

// Reports go to a port nothing listens on: they never influence the game.
constexpr const char* kNoReportServer = "http://127.0.0.1:1";
// Real time, unlike the virtual time of the frames, and tested between them: a Frame held up by
// the network can run past it.
constexpr auto kForecastWait = std::chrono::seconds(30);
// Loading "demo" takes a few frames on the loading screen, as on a phone.
constexpr size_t kScreenPartsPerFrame = 8;
constexpr auto kNetworkWait = std::chrono::milliseconds(30000);

}  // namespace

SimulatedGame::SimulatedGame(double step, uint32_t seed, const std::function<void(game::SaveDataCom&)>& previousRun)
    : step_(step), seed_(seed) {
  platform::Log::SetEnabled(false);
  platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
  weather_.emplace(game::Settings{}, kStart);
  game::Settings settings = weather_->PointedAt(game::Settings{});
  settings.reporting.base_url = kNoReportServer;
  // previous_settings_ was read when the members were set up, before this call, so the destructor
  // can put it back.
  game::Settings::SetCurrent(settings);
  app::RegisterGameComponents(platform::ComponentRegistry::Global());
  if (previousRun) {
    game::SaveDataCom save = game::SaveDataCom::GetDefaultSaveData();
    previousRun(save);
    game::WriteSaveFile(save);
  }
}

std::filesystem::path SimulatedGame::HomeParent() {
  // A temporary folder the caller names is the one to use.
  if (std::getenv("TMPDIR")) return std::filesystem::temp_directory_path();
  std::error_code ignored;
  const std::filesystem::path memory = "/dev/shm";
  return std::filesystem::is_directory(memory, ignored) ? memory : std::filesystem::temp_directory_path();
}

SimulatedGame::~SimulatedGame() {
  // This runs before the members go, so the shutdown still has the private home and the virtual
  // clock. The driver was built on the runtime and is dropped first.
  if (runtime_) runtime_->Shutdown();
  driver_.reset();
  runtime_.reset();
  game::Settings::SetCurrent(previous_settings_);
}

void SimulatedGame::MakeRuntime() {
  // Each launch draws the same numbers after the same history.
  platform::Random::Seed(seed_ + static_cast<uint32_t>(frames_));
  runtime_ = std::make_unique<platform::Runtime>();
  driver_ = std::make_unique<platform::AutomationDriver>(
      *runtime_, [this] { Frame(kInputStep); }, kInputStep);
  app::MakeGameContext(*runtime_);
  platform::InstallPackagedScreens(runtime_->Scenes());
  runtime_->Scenes().SetPartsPerFrame(kScreenPartsPerFrame);
  platform::EventSystem::Current();
}

void SimulatedGame::Launch() {
  if (runtime_) throw std::logic_error("the game is running already");
  MakeRuntime();
  app::StartGame(*runtime_);
  // Ready means that the panel exists and its load image is hidden; a panel or image not there yet
  // counts as not ready.
  auto forecastDrawn = [this] {
    if (runtime_->Scenes().ActiveScene().Name() != "demo") return false;
    auto* weather = runtime_->Scenes().FindObjectOfType<game::WeatherPanel>(true);
    return weather && weather->LoadImage.Get() && !weather->LoadImage->ActiveSelf();
  };
  const auto deadline = std::chrono::steady_clock::now() + kForecastWait;
  while (!forecastDrawn()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("the weather screen never drew its forecast");
    }
    Frame();
  }
}

void SimulatedGame::Quit() {
  if (!runtime_) return;
  runtime_->Shutdown();
  driver_.reset();
  runtime_.reset();
}

void SimulatedGame::Absent(double seconds) {
  if (runtime_) throw std::logic_error("the player is away only while the game is closed");
  // No frame is counted, so a quit at frame 900, the absence and the next launch all carry frame
  // 900 in a recording and replay in turn within one Act.
  clock_.Advance(platform::TimeSpan::FromSeconds(seconds));
  virtual_seconds_ += seconds;
}

void SimulatedGame::Frame(double seconds) {
  // Answers over the loopback sockets arrive at the frame after their
  // request, however busy the machine is.
  if (!platform::HttpClient::Shared().WaitUntilIdle(kNetworkWait)) {
    throw std::runtime_error("a request to the local services has had no answer for 30 s");
  }
  // The clock moves first, so the game reads the time at the end of this step; the counters follow
  // once the frame has run.
  clock_.Advance(platform::TimeSpan::FromSeconds(seconds));
  runtime_->RunFrame(seconds);
  ++frames_;
  virtual_seconds_ += seconds;
}

platform::Node* SimulatedGame::Find(std::string_view path) const {
  return runtime_ ? runtime_->Scenes().FindNode(path) : nullptr;
}

bool SimulatedGame::Showing(std::string_view path) const {
  const platform::Node* node = Find(path);
  return node && node->ActiveInHierarchy() && node->ShownInHierarchy();
}

}  // namespace sim
