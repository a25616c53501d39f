// The game as a new player starts it, in the real window, against the
// stand-in weather service served in-process: the start-up and loading
// screens lead to the weather of the guessed city with both curves; the
// weather guide leads to the merge game, where the merge guide takes over;
// back on the weather another district is chosen and the screen redraws. Screenshots of each step are kept under the build tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/game_services.h"
#include "board/compose_game_controller.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/style_palette.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/combine_guide.h"
#include "platform/render/render_error.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/text.h"
#include "support/city_table_position.h"
#include "support/running_weather_standin.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/select_city.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

using e2e::Near;
using e2e::Rgb;
using e2e::ScreenshotPixels;

constexpr const char* kCards = "WeatherPanel/SelectCity/Card/";

using testsupport::Locate;
using TablePosition = testsupport::CityTablePosition;

std::string Item(const char* list, const char* root, size_t index) {
  return std::string(kCards) + list + "/" + root + "/" + std::to_string(index);
}

class WeatherGameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale e2e new player");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    standin_ = std::make_unique<weatherstandin::RunningWeatherStandin>(game::Settings{});
    game::Settings::SetCurrent(standin_->PointedAt(testsupport::TestSettings()));
    app::MakeGameContext(runtime());
    platform::InstallPackagedScreens(runtime().Scenes());
  }

  void TearDown() override {
    if (!game_) return;
    game_.reset();
    standin_.reset();
    game::Settings::SetCurrent(testsupport::TestSettings());
  }

  platform::Runtime& runtime() { return game_->Runtime(); }
  platform::AutomationDriver& driver() { return game_->Driver(); }
  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("new-player-" + name); }

  WeatherPanel* Weather() { return runtime().Scenes().FindObjectOfType<WeatherPanel>(true); }
  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text.Get() ? text->text : "<none>"; }
  bool WeatherDrawn() {
    WeatherPanel* panel = Weather();
    return panel && panel->GetNode()->ActiveInHierarchy() && !panel->LoadImage.Get()->ActiveSelf() &&
           panel->Line.Get()->GetNode()->ActiveSelf() && panel->Line15Day.Get()->GetNode()->ActiveSelf();
  }
  platform::Node* Garden() { return runtime().Scenes().FindNode("Canvas"); }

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

  TempHome home_;
  std::unique_ptr<weatherstandin::RunningWeatherStandin> standin_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(WeatherGameWindowTest, OpensOnTheWeatherOfTheGuessedCityAndReachesTheMergeGame) {
  app::StartGame(runtime());
  ASSERT_TRUE(driver().WaitFor([this] { return WeatherDrawn(); }, 30)) << "the weather screen never finished drawing";
  // The IP answer names Beijing without a district: its first district is taken.
  EXPECT_EQ(TextOf(Weather()->text_CityName), "东城区");
  EXPECT_EQ(SaveDataCom::Instance().NowCity, "东城区");
  ASSERT_NE(Garden(), nullptr);
  EXPECT_FALSE(Garden()->ShownSelf()) << "the game opens on the weather, the garden waits";
  ASSERT_TRUE(Weather()->Guide_Weather.Get()->ActiveSelf()) << "a new player sees the weather guide";
  driver().Frames(30);  // the curves' points settle
  {
    const ScreenshotPixels shot = Shot("1-weather");
    const auto [red, blue] = CurvePixels(shot, game_->Fit());
    EXPECT_GT(red, 200);
    EXPECT_GT(blue, 200);
  }

  // The guide's first hint, then the merge game through its button.
  driver().Click("WeatherPanel/Guide_Weather/Setp1/Btn_Setp1");
  EXPECT_TRUE(Weather()->Guide_Weather.Get()->Find("Setp2")->ActiveSelf());
  driver().Click("WeatherPanel/Top/btn_Garden");
  driver().Frames(10);
  EXPECT_TRUE(Garden()->ShownSelf());
  EXPECT_TRUE(SaveDataCom::Instance().WeatherGuide);
  EXPECT_FALSE(Weather()->Guide_Weather.Get()->ActiveSelf());
  ASSERT_NE(ComposeGameController::Instance(), nullptr);
  // The merge guide takes over; its own window test plays it through. Here
  // the player is done with it at once.
  ComposeUIManager* ui = runtime().Scenes().FindObjectOfType<ComposeUIManager>();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->Guide.Get() && ui->Guide.Get()->ActiveSelf()) << "a new player sees the merge guide";
  ui->Guide.Get()->GetComponent<CombineGuide>()->Finish();
  driver().Frames(3);
  {
    // The board covers the weather: the slots' own colour fills the board area.
    const ScreenshotPixels shot = Shot("2-garden");
    const platform::Letterbox fit = game_->Fit();
    int slotPixels = 0;
    for (float x = 60; x < 660; x += 4) {
      for (float y = 300; y < 1000; y += 4)
        slotPixels += Near(shot.AtLayout(fit, {x, y}), e2e::PaletteColor("slot"), 6) ? 1 : 0;
    }
    EXPECT_GT(slotPixels, 300) << "no open board slots in sight";
  }

  // Back to the weather, and another district, further down the province
  // list than the window shows: the list is scrolled up to it first.
  driver().Click("Canvas/MainUI/SideButtons/btn_Weather");
  EXPECT_FALSE(Garden()->ShownSelf());
  driver().Click("WeatherPanel/Top/btn_ChangeCity");
  SelectCity* select = Weather()->ChangeCityPanel.Get();
  ASSERT_TRUE(select->GetNode()->ActiveSelf());
  const TablePosition target = Locate(WeatherGetter::Instance()->IdDic, "广东省", "广州市", "天河区");
  const std::string province = Item("Provinces", "ProvinceRoot", target.province);
  float shownBelow = 1e9f;  // the list's lower edge: below it nothing shows
  for (const platform::Vec2& corner : platform::WorldCornersOf(*driver().Find(std::string(kCards) + "Provinces"))) {
    shownBelow = std::min(shownBelow, corner.y);
  }
  ASSERT_LT(driver().Find(province)->WorldPosition().y, shownBelow) << "the province starts out of sight";
  driver().Drag(Item("Provinces", "ProvinceRoot", 10), Item("Provinces", "ProvinceRoot", 2), 30);
  driver().Frames(90);  // the list coasts to a stop
  ASSERT_GT(driver().Find(province)->WorldPosition().y, shownBelow + 40) << "the drag scrolled the list";
  driver().Screenshot((e2e::ArtifactDirectory() / "new-player-3-scrolled.png").string());
  driver().Click(province);
  driver().Click(Item("SceondCity", "SecRoot", target.city));
  driver().Click(Item("ThirdCity", "ThirdRoot", target.district));
  EXPECT_EQ(SaveDataCom::Instance().NowCity, "天河区");
  ASSERT_TRUE(driver().WaitFor([&] { return !select->GetNode()->ActiveSelf() && WeatherDrawn(); }, 30));
  driver().Frames(30);
  EXPECT_EQ(TextOf(Weather()->text_CityName), "天河区");
  EXPECT_EQ(WeatherGetter::Instance()->Received15D->data->city->name, "天河区");
  const ScreenshotPixels shot = Shot("4-another-city");
  const auto [red, blue] = CurvePixels(shot, game_->Fit());
  EXPECT_GT(red, 200);
  EXPECT_GT(blue, 200);
}

}  // namespace
}  // namespace game
