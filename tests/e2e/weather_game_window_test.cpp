// The game as a new player starts it, in the real window, against the
// stand-in weather service served in-process: the start-up and loading
// screens lead to the weather of the guessed city with both curves; the
// weather guide leads to the merge game, where the merge guide takes over;
// back on the weather another district is chosen and the screen redraws. Screenshots of each step are kept under the build tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/save_data_com.h"
#include "e2e/screenshot_pixels.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/combine_guide.h"
#include "platform/automation/automation_driver.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_backend.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/settings.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "support/temp_home.h"
#include "tools/weather-standin/city_table.h"
#include "tools/weather-standin/standin_server.h"
#include "weather/city_id_dic.h"
#include "weather/select_city.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

using e2e::Near;
using e2e::Rgb;
using e2e::ScreenshotPixels;

constexpr const char* kCards = "WeatherPanel/SelectCity/Card/";

struct TablePosition {
  size_t province = 0, city = 0, district = 0;
};

TablePosition Locate(const CityIDDic& table, const std::string& province, const std::string& city,
                     const std::string& district) {
  for (size_t i = 0; i < table.ProvinceKeyList.size(); ++i) {
    if (table.ProvinceKeyList[i] != province) continue;
    const SecondCityDic& cities = table.SecondCityList[i];
    for (size_t j = 0; j < cities.SecondCityKeyList.size(); ++j) {
      if (cities.SecondCityKeyList[j] != city) continue;
      const ThirdCityDic& districts = cities.ThirdCityDic[j];
      for (size_t k = 0; k < districts.ThirdCityKeyList.size(); ++k) {
        if (districts.ThirdCityKeyList[k] == district) return {i, j, k};
      }
    }
  }
  throw std::runtime_error("no district " + province + city + district);
}

std::string Item(const char* list, const char* root, size_t index) {
  return std::string(kCards) + list + "/" + root + "/" + std::to_string(index);
}

class WeatherGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      platform::WindowOptions options;
      options.width = 540;
      options.height = 960;
      options.title = "Tarnvale e2e new player";
      window_ = std::make_unique<platform::SdlBackend>(options);
    } catch (const platform::NoDisplayError& error) {
      GTEST_SKIP() << error.what();
    }
    ComEventCenter::ResetForTests();
    platform::Log::SetEnabled(false);
    const std::filesystem::path source =
        std::filesystem::path(TARNVALE_E2E_FIXTURES).parent_path().parent_path().parent_path();
    platform::Resources::SetDataRoot(source / "data");

    weatherstandin::StandinConfig config;
    config.port = 0;
    config.keys = weatherstandin::ServiceKeysFrom(platform::Settings{});
    config.cities = weatherstandin::CityTable::Load(*platform::Resources::Find("Data/CityId"));
    config.quiet = true;
    server_ = std::make_unique<weatherstandin::StandinServer>(std::move(config));
    const int port = server_->Bind();
    serving_ = std::thread([this] { server_->Serve(); });
    platform::Settings settings;
    settings.weather.base_url = "http://127.0.0.1:" + std::to_string(port);
    settings.iplocation.base_url = settings.weather.base_url;
    platform::Settings::SetCurrent(settings);

    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    runtime_ = std::make_unique<platform::Runtime>();
    platform::AttachRenderer(*runtime_, window_->GetRenderer());
    window_->SetInputSink(&platform::EventSystem::Current());
    app::ConnectGameServices();
    platform::InstallPackagedScreens(runtime_->Scenes());
    loop_ = std::make_unique<platform::FrameLoop>(*runtime_, *window_, platform::StepMode::RealTime);
    driver_ = std::make_unique<platform::AutomationDriver>(
        *runtime_, [this] { loop_->RunOneFrame(); }, platform::FrameLoop::kDefaultStep);
    driver_->SetScreenshotTaker([this](const std::string& file) { window_->SaveScreenshot(file); });
    std::filesystem::create_directories(kArtifacts);
  }

  void TearDown() override {
    if (window_) window_->SetInputSink(nullptr);
    driver_.reset();
    loop_.reset();
    runtime_.reset();
    if (window_) app::DisconnectGameServices();
    window_.reset();
    if (server_) {
      server_->Stop();
      serving_.join();
    }
    platform::Settings::SetCurrent(platform::Settings{});
  }

  // A screenshot kept as a test artefact.
  ScreenshotPixels Shot(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(kArtifacts) / ("new-player-" + name + ".png");
    driver_->Screenshot(file.string());
    return ScreenshotPixels(file);
  }

  WeatherPanel* Weather() const { return runtime_->Scenes().FindObjectOfType<WeatherPanel>(true); }
  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text.Get() ? text->text : "<none>"; }
  bool WeatherDrawn() const {
    const WeatherPanel* panel = Weather();
    return panel && panel->GetNode()->ActiveInHierarchy() && !panel->LoadImage.Get()->ActiveSelf() &&
           panel->Line.Get()->GetNode()->ActiveSelf() && panel->Line15Day.Get()->GetNode()->ActiveSelf();
  }
  platform::Node* Garden() const { return runtime_->Scenes().FindNode("Canvas"); }

  // Pixels of the red day curve and the blue night curve over the 15-day
  // strip; clearly red or blue, also under the guide's dim layer.
  static std::pair<int, int> CurvePixels(const ScreenshotPixels& shot, const platform::Letterbox& fit) {
    int red = 0, blue = 0;
    for (float x = 0; x < 720; x += 1) {
      for (float y = 10; y < 400; y += 1) {
        const Rgb pixel = shot.AtLayout(fit, {x, y});
        red += pixel.r - std::max(pixel.g, pixel.b) > 40 ? 1 : 0;
        blue += pixel.b - std::max(pixel.r, pixel.g) > 60 ? 1 : 0;
      }
    }
    return {red, blue};
  }

  static constexpr const char* kArtifacts = TARNVALE_E2E_ARTIFACTS;
  TempHome home_;
  std::unique_ptr<weatherstandin::StandinServer> server_;
  std::thread serving_;
  std::unique_ptr<platform::SdlBackend> window_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::FrameLoop> loop_;
  std::unique_ptr<platform::AutomationDriver> driver_;
};

TEST_F(WeatherGameWindowTest, OpensOnTheWeatherOfTheGuessedCityAndReachesTheMergeGame) {
  runtime_->Scenes().LoadScene("StartScene");
  ASSERT_TRUE(driver_->WaitFor([this] { return WeatherDrawn(); }, 30)) << "the weather screen never finished drawing";
  // The IP answer names Beijing without a district: its first district is taken.
  EXPECT_EQ(TextOf(Weather()->text_CityName), "东城区");
  EXPECT_EQ(SaveDataCom::Instance().NowCity, "东城区");
  ASSERT_NE(Garden(), nullptr);
  EXPECT_FALSE(Garden()->ActiveSelf()) << "the game opens on the weather, the garden waits";
  ASSERT_TRUE(Weather()->Guide_Weather.Get()->ActiveSelf()) << "a new player sees the weather guide";
  driver_->Frames(30);  // the curves' points settle
  {
    const ScreenshotPixels shot = Shot("1-weather");
    const auto [red, blue] = CurvePixels(shot, window_->OutputLetterbox());
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
  }

  // The guide's first hint, then the merge game through its button.
  driver_->Click("WeatherPanel/Guide_Weather/Setp1/Btn_Setp1");
  EXPECT_TRUE(Weather()->Guide_Weather.Get()->Find("Setp2")->ActiveSelf());
  driver_->Click("WeatherPanel/Top/btn_Garden");
  driver_->Frames(10);
  EXPECT_TRUE(Garden()->ActiveSelf());
  EXPECT_TRUE(SaveDataCom::Instance().WeatherGuide);
  EXPECT_FALSE(Weather()->Guide_Weather.Get()->ActiveSelf());
  ASSERT_NE(ComposeGameController::Instance(), nullptr);
  // The merge guide takes over; its own window test plays it through. Here
  // the player is done with it at once.
  ComposeUIManager* ui = runtime_->Scenes().FindObjectOfType<ComposeUIManager>();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->Guide.Get() && ui->Guide.Get()->ActiveSelf()) << "a new player sees the merge guide";
  ui->Guide.Get()->GetComponent<CombineGuide>()->Finish();
  driver_->Frames(3);
  {
    // The board covers the weather: the slots' own colour fills the board area.
    const ScreenshotPixels shot = Shot("2-garden");
    const platform::Letterbox fit = window_->OutputLetterbox();
    int slotPixels = 0;
    for (float x = 60; x < 660; x += 4) {
      for (float y = 300; y < 1000; y += 4) slotPixels += Near(shot.AtLayout(fit, {x, y}), {0x3a, 0x46, 0x60}, 6) ? 1 : 0;
    }
    EXPECT_GT(slotPixels, 300) << "no open board slots in sight";
  }

  // Back to the weather, and another district (one in sight of the lists
  // without scrolling).
  driver_->Click("Canvas/MainUI/SideButtons/btn_Weather");
  EXPECT_FALSE(Garden()->ActiveSelf());
  driver_->Click("WeatherPanel/Top/btn_ChangeCity");
  SelectCity* select = Weather()->ChangeCityPanel.Get();
  ASSERT_TRUE(select->GetNode()->ActiveSelf());
  const TablePosition target = Locate(WeatherGetter::Instance()->IdDic, "浙江省", "杭州市", "西湖区");
  driver_->Click(Item("Provinces", "ProvinceRoot", target.province));
  driver_->Click(Item("SceondCity", "SecRoot", target.city));
  driver_->Click(Item("ThirdCity", "ThirdRoot", target.district));
  EXPECT_EQ(SaveDataCom::Instance().NowCity, "西湖区");
  ASSERT_TRUE(driver_->WaitFor([&] { return !select->GetNode()->ActiveSelf() && WeatherDrawn(); }, 30));
  driver_->Frames(30);
  EXPECT_EQ(TextOf(Weather()->text_CityName), "西湖区");
  EXPECT_EQ(WeatherGetter::Instance()->Received15D->data->city->name, "西湖区");
  const ScreenshotPixels shot = Shot("3-another-city");
  const auto [red, blue] = CurvePixels(shot, window_->OutputLetterbox());
  EXPECT_GT(red, 200);
  EXPECT_GT(blue, 200);
}

}  // namespace
}  // namespace game
