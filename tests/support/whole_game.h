#pragma once
// The whole game as a player starts it, headless: the start-up screen, the
// loading screen, then "demo" opening on the weather of the player's city
// with the merge game one press away. Everything outside is real and local
// to the test: a fresh private data directory, the stand-in weather and
// IP-location service and the report server, each served in-process on a
// port it chose itself, and the in-process advertising stand-in. Time is
// virtual: every frame moves the game clock and the wall clock together.
//
// A test may shape the save a launch finds (Saved() before Launch(), then
// the save is written to disk and read back by the game as at any start).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/com_event_center.h"
#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/audio/audio.h"
#include "platform/audio/null_audio_device.h"
#include "platform/automation/automation_driver.h"
#include "platform/drawing/headless_renderer.h"
#include "platform/native/ad_standin.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/wall_clock.h"
#include "platform/ui/event_system.h"
#include "support/running_report_server.h"
#include "support/running_weather_standin.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {

class WholeGame : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr const char* kGardenButton = "WeatherPanel/Top/btn_Garden";
  static constexpr const char* kWeatherButton = "Canvas/MainUI/SideButtons/btn_Weather";
  // Local time at launch; the weather service answers for the same day.
  inline static const platform::DateTime kStart{2025, 3, 1, 10, 0, 0};

  WholeGame() : scoped_clock_(clock_) {}

  void SetUp() override {
    platform::Log::SetEnabled(false);
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");

    weather_ = std::make_unique<weatherstandin::RunningWeatherStandin>(testsupport::TestSettings(), kStart);
    settings_ = weather_->PointedAt(testsupport::TestSettings());
    settings_.reporting.base_url = reports_.BaseUrl();
    game::Settings::SetCurrent(settings_);

    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    MakeRuntime();
  }

  void TearDown() override {
    if (runtime_) runtime_->Shutdown();
    driver_.reset();
    runtime_.reset();
    weather_.reset();
    game::Settings::SetCurrent(testsupport::TestSettings());
  }

  // The player state the next launch finds on disk.
  SaveDataCom& Saved() {
    if (!shaped_save_) shaped_save_ = SaveDataCom::GetDefaultSaveData();
    return *shaped_save_;
  }
  // A player past both guides whose board holds these units, as
  // {slot, unit index}, earning from now.
  SaveDataCom& SavedPastTheGuides(std::initializer_list<std::pair<int, int>> units) {
    SaveDataCom& save = Saved();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    for (const auto& [slot, unit] : units) save.PlantList->at(static_cast<size_t>(slot)) = PlantSaveData(unit);
    return save;
  }

  // Starts the game from its start-up screen and waits until the weather
  // screen has drawn its forecast. The answers come over real sockets, so
  // the wait is counted on the wall clock.
  void Launch() {
    StartFromStartScene();
    ASSERT_TRUE(WaitOnWallClock([this] {
      WeatherPanel* weather = Weather();
      return runtime_->Scenes().ActiveScene().Name() == "demo" && weather && weather->LoadImage.Get() &&
             !weather->LoadImage->ActiveSelf();
    })) << "the weather screen never drew its forecast";
  }

  // Starts the game from its start-up screen and returns at once, for a test
  // that acts while the screens are still coming up.
  void StartFromStartScene() {
    if (shaped_save_) {
      WriteSaveFile(*shaped_save_);
      shaped_save_.reset();
    }
    app::StartGame(*runtime_);
  }

  // Runs frames until the condition holds, pausing a little each frame so
  // that answers over sockets keep up with virtual time.
  bool WaitOnWallClock(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Game time and wall time, frame by frame.
  void Seconds(double seconds) { driver_->Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  void Frames(int count) { driver_->Frames(count); }

  // A finger down and up on a node, as a player taps it.
  void Tap(const std::string& path) { driver_->Click(path); }
  void Drag(const std::string& from, const std::string& to) { driver_->Drag(from, to); }

  void OpenGarden() { Tap(kGardenButton); }
  void BackToWeather() { Tap(kWeatherButton); }

  // The texts of the last frame drawn.
  std::vector<std::string> DrawnTexts() const {
    std::vector<std::string> texts;
    const platform::DrawList& list = renderer_.LastFrame();
    for (const platform::DrawCommand& command : list.Commands()) {
      if (command.kind == platform::DrawCommand::Kind::Text) texts.push_back(list.Text(command).text);
    }
    return texts;
  }

  // The texts drawn in the last frame by a node and the nodes under it, in
  // drawing order.
  std::vector<std::string> DrawnTextsUnder(const platform::Node* root) const {
    std::vector<std::string> texts;
    const platform::DrawList& list = renderer_.LastFrame();
    for (const platform::DrawCommand& command : list.Commands()) {
      const platform::Node* node = command.node.Get();
      if (command.kind == platform::DrawCommand::Kind::Text && node && (node == root || node->IsChildOf(root))) {
        texts.push_back(list.Text(command).text);
      }
    }
    return texts;
  }

  // The pictures a node drew in the last frame, by path; "" for a plain
  // shape without one. Empty when the node drew nothing.
  std::vector<std::string> DrawnPicturesOf(const platform::Node* node) const {
    std::vector<std::string> pictures;
    for (const platform::DrawCommand& command : renderer_.LastFrame().Commands()) {
      if (command.kind == platform::DrawCommand::Kind::Triangles && command.node.Get() == node) {
        pictures.push_back(command.picture ? command.picture->path : "");
      }
    }
    return pictures;
  }

  // Whether a text was drawn in the last frame.
  bool Drawn(const std::string& text) const {
    const std::vector<std::string> texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Whether the panel is open on the panel stack.
  static bool OnStack(const PanelBase* panel) {
    const auto& stack = PanelManager::Instance()->panelBases;
    return std::any_of(stack.begin(), stack.end(), [panel](const auto& each) { return each.Get() == panel; });
  }
  // Waits out the ad stand-in's countdown and presses its close button.
  void WatchTheVideo() {
    ASSERT_NE(platform::AdStandin::Current()->ShowingVideo(), nullptr) << "no video on show";
    Seconds(game::Settings::Current().ads.standin.video_seconds + 0.2);
    Tap("StandinVideo/btn_Close");
    Frames(2);
  }

  // The quit path, as closing the window takes it; the save is on disk after.
  void Quit() {
    runtime_->Shutdown();
    driver_.reset();
    runtime_.reset();
  }
  // A new process on the same machine: the next Launch() reads what the
  // last run left on disk (or what the test shapes with Saved()).
  void Restart() {
    if (runtime_) Quit();
    MakeRuntime();
  }

  // Whether a sound of this kind is playing now (the headless device keeps
  // every source until its clip's length has passed).
  bool Sounding(AudioType type) {
    auto* device = dynamic_cast<platform::NullAudioDevice*>(platform::Audio::FindDevice());
    if (!device) return false;
    const platform::AudioClipRef clip = ComAudio::Instance()->SetDic(type);
    const std::vector<platform::NullAudioDevice::SourceState> sources = device->Sources();
    return clip && std::any_of(sources.begin(), sources.end(), [&](const auto& source) { return source.clip == clip; });
  }
  // The player state as the next launch would read it from disk.
  static SaveDataCom SavedOnDisk() { return SaveManagerCom::LoadSaveData(); }

  // The city the IP lookup answers with, for a launch that asks it.
  void IpLookupPlaces(const weatherstandin::IpCity& city) { weather_->PlaceIpCallersIn(city); }

  platform::Runtime& Runtime() { return *runtime_; }
  platform::AutomationDriver& Driver() { return *driver_; }
  platform::ManualWallClock& Clock() { return clock_; }
  report_server::RunningReportServer& Reports() { return reports_; }
  platform::Node* Find(const std::string& path) const { return runtime_->Scenes().FindNode(path); }
  WeatherPanel* Weather() const { return runtime_->Scenes().FindObjectOfType<WeatherPanel>(true); }
  platform::Node* Garden() const { return Find("Canvas"); }

 private:
  void MakeRuntime() {
    runtime_ = std::make_unique<platform::Runtime>();
    platform::AttachRenderer(*runtime_, renderer_);
    driver_ = std::make_unique<platform::AutomationDriver>(
        *runtime_, [this] { Frame(); }, kFrame);
    app::MakeGameContext(*runtime_);
    platform::InstallPackagedScreens(runtime_->Scenes());
    platform::EventSystem::Current();
  }

  void Frame() {
    clock_.Advance(platform::TimeSpan::FromSeconds(kFrame));
    runtime_->RunFrame(kFrame);
  }

  TempHome home_;
  std::optional<SaveDataCom> shaped_save_;
  platform::ManualWallClock clock_{kStart, platform::TimeSpan::FromHours(8)};
  platform::ScopedWallClock scoped_clock_;
  report_server::RunningReportServer reports_;
  std::unique_ptr<weatherstandin::RunningWeatherStandin> weather_;
  game::Settings settings_;
  platform::HeadlessRenderer renderer_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::AutomationDriver> driver_;
};

}  // namespace game
