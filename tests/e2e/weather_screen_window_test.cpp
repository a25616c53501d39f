// The weather screen in the real window: the current temperature is lettered
// and the hour and 15-day curves are drawn, checked on a screenshot.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "platform/render/render_error.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "support/temp_home.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

using e2e::Near;
using e2e::Rgb;
using e2e::ScreenshotPixels;

HourData SteadyHour(int hour) {
  HourData entry;
  entry.hour = std::to_string(hour);
  entry.temp = "7";  // equal temperatures: the curve runs level, midway between the marks
  entry.condition = "阴";
  entry.iconDay = entry.iconNight = "2";
  entry.windDir = "N";
  entry.windlevel = "2";
  entry.humidity = "55";
  return entry;
}

DayData SomeDay(int day) {
  DayData entry;
  entry.predictDate = "2025-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day);
  entry.tempDay = std::to_string(10 + day % 5);
  entry.tempNight = std::to_string(day % 4);
  entry.conditionDay = "晴";
  entry.conditionIdDay = "0";
  entry.conditionNight = "多云";
  entry.conditionIdNight = "31";
  return entry;
}

class WeatherScreenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale e2e weather");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }

  TempHome home_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(WeatherScreenWindowTest, ShowsTheTemperatureAndBothCurves) {
  auto holder = std::make_unique<platform::Node>("WeatherGetter");
  WeatherGetter* getter = holder->AddComponent<WeatherGetter>();
  getter->SetEnabled(false);  // the records are placed here; nothing is fetched
  getter->IsDayTime = false;
  game_->Runtime().Scenes().AttachRoot(std::move(holder), game_->Runtime().Scenes().ActiveScene());
  getter->Received24H.emplace().data.emplace();
  for (int h = 0; h < 24; ++h) getter->Received24H->data->hourly.push_back(SteadyHour(h));
  getter->Received15D.emplace().data.emplace();
  for (int d = 0; d <= 15; ++d) getter->Received15D->data->forecast.push_back(SomeDay(d + 1));
  getter->ReceivedAir.emplace().data.emplace().aqi.emplace().value = "42";
  SaveDataCom::Instance().NowCity = "天河区";
  SaveDataCom::Instance().WeatherGuide = true;  // a finished guide: its dim layer would cover the readings

  platform::Node* canvas = platform::Node::Create("Canvas");
  canvas->rect.anchorMin = {0, 0};
  canvas->rect.anchorMax = {1, 1};
  canvas->rect.sizeDelta = {0, 0};
  platform::Instantiate(platform::LoadTemplate("ComResources/2DPrefabs/WeatherPanel"), canvas);
  game_->Driver().Frames(6);

  const ScreenshotPixels shot = game_->Shot("weather-screen");
  const platform::Letterbox fit = game_->Fit();

  // "7°" in large white glyphs over the night sky of the current conditions.
  int white = 0;
  for (float x = 170; x < 580; x += 2) {
    for (float y = 1040; y < 1170; y += 2) white += Near(shot.AtLayout(fit, {x, y}), {255, 255, 255}, 40) ? 1 : 0;
  }
  EXPECT_GT(white, 300);

  // The hour curve runs level across the strip, midway between the marks:
  // nearly every column of that band holds a white pixel.
  const int band_top = static_cast<int>(fit.ToWindow({0, 524}).y);
  const int band_bottom = static_cast<int>(fit.ToWindow({0, 514}).y);
  int columns = 0, checked = 0;
  for (float x = 10; x < 710; x += 4, ++checked) {
    const int column = static_cast<int>(fit.ToWindow({x, 0}).x);
    bool found = false;
    for (int y = band_top; y <= band_bottom && !found; ++y) found = Near(shot.At(column, y), {255, 255, 255}, 40);
    columns += found ? 1 : 0;
  }
  EXPECT_GT(columns, checked * 9 / 10) << columns << " of " << checked;

  // The 15-day curves: red through the day points, blue through the night points.
  int red = 0, blue = 0;
  for (float x = 0; x < 720; x += 1) {
    for (float y = 10; y < 400; y += 1) {
      const Rgb pixel = shot.AtLayout(fit, {x, y});
      red += Near(pixel, {255, 0, 0}, 50) ? 1 : 0;
      blue += Near(pixel, {0, 0, 255}, 50) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 400);
  EXPECT_GT(blue, 400);
}

}  // namespace
}  // namespace game
