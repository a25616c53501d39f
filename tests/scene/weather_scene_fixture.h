/*
 * Builds the world the weather screen tests run in, and the records they draw. The builder
 * functions make hour, day and air records from a few arguments and wrap them as service answers,
 * with the rest filled by fixed values. The fixture's SetUp prepares resources, components,
 * runtime, driver and save, in that order. A test then places a client, fills its records and
 * opens the screen, which runs a few frames before the panel is handed back. TearDown puts the
 * previous data root back, since that setting outlives the fixture.
 */
#pragma once
// A runtime with the packaged data, the weather screen's components and a
// weather client whose records the test fills (its Start does not run, so
// nothing is fetched), plus builders of forecast entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registration.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "platform/automation/automation_driver.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/temp_home.h"
#include "weather/city_id_dic.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game::scene {

// The root comes from a macro set at build time, so the tests do not depend on the directory they
// are started in.
inline std::filesystem::path PackagedData() { return std::filesystem::path(TARNVALE_SOURCE_DIR) / "data"; }

inline HourData Hour(int hour, int temp, std::string condition = "晴", std::string iconDay = "0",
                     std::string iconNight = "30") {
  HourData entry;
  entry.hour = std::to_string(hour);
  entry.temp = std::to_string(temp);
  entry.condition = std::move(condition);
  // Copied before the next line moves iconDay away; in the other order the id would be taken from
  // a moved-from string.
  entry.conditionId = iconDay;
  entry.iconDay = std::move(iconDay);
  entry.iconNight = std::move(iconNight);
  entry.windDir = "N";
  entry.windlevel = "3";
  entry.humidity = "40";
  return entry;
}

// The two condition ids are fixed, so passing another condition text changes the words of an entry
// but not its icons.
inline DayData Day(std::string date, int high, int low, std::string dayCondition = "晴",
                   std::string nightCondition = "多云") {
  DayData entry;
  entry.predictDate = std::move(date);
  entry.tempDay = std::to_string(high);
  entry.tempNight = std::to_string(low);
  entry.conditionDay = std::move(dayCondition);
  entry.conditionIdDay = "0";
  entry.conditionNight = std::move(nightCondition);
  entry.conditionIdNight = "31";
  entry.windDirDay = "SE";
  entry.windLevelDay = "2";
  return entry;
}

inline Receive24H Answer24H(std::vector<HourData> hours) {
  Receive24H answer;
  answer.code = 0;
  // data has to hold a value before the arrow below may reach into it.
  answer.data = HourData24{};
  answer.data->hourly = std::move(hours);
  return answer;
}

inline Receive15D Answer15D(std::vector<DayData> days) {
  Receive15D answer;
  answer.data = DayData15{};
  answer.data->forecast = std::move(days);
  return answer;
}

inline ReveiveAir AnswerAir(std::string value) {
  ReveiveAir answer;
  answer.data = AirData{};
  answer.data->aqi = AirDetail{};
  answer.data->aqi->value = std::move(value);
  return answer;
}

// 24 hours from 0:00 with a temperature that rises to 14:00 and falls again.
inline std::vector<HourData> DayOfHours() {
  std::vector<HourData> hours;
  // The halving is integer division: hour 0 gives 10 - 14 / 2 = 3, the day's low, hour 2 gives 4,
  // and hours 13 to 15 all give 10.
  for (int h = 0; h < 24; ++h) hours.push_back(Hour(h, 10 - std::abs(14 - h) / 2));
  return hours;
}

// Yesterday, then 15 days from 2025-03-01 (a Saturday).
inline std::vector<DayData> FifteenDays() {
  // Yesterday's 30 and -30 lie far outside the other days (highs 10 to 13, lows 0 to 2), so a
  // range that wrongly included them would show.
  std::vector<DayData> days{Day("2025-02-28", 30, -30)};
  for (int d = 1; d <= 15; ++d) {
    char date[16];
    std::snprintf(date, sizeof date, "2025-03-%02d", d);
    days.push_back(Day(date, 10 + d % 4, 2 - d % 3));
  }
  return days;
}

class WeatherSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = platform::Resources::DataRoot();
    platform::Resources::SetDataRoot(PackagedData());
    platform::Log::SetEnabled(false);
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    runtime_ = std::make_unique<platform::Runtime>();
    driver_ = std::make_unique<platform::AutomationDriver>(*runtime_);
    // Writes the default save of a first start, which the screen reads.
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }
  void TearDown() override {
    driver_.reset();
    runtime_.reset();
    platform::Resources::SetDataRoot(previousRoot_);
  }

  // A weather client that never starts, with the packaged city table.
  WeatherGetter& QuietGetter(bool daytime) {
    auto holder = std::make_unique<platform::Node>("WeatherGetter");
    WeatherGetter* getter = holder->AddComponent<WeatherGetter>();
    // Disabled and filled while the node is still outside the scene. The pointer stays valid after
    // the move below, which hands over ownership and not the object.
    getter->SetEnabled(false);
    getter->IdDic = LoadCityIDDic();
    getter->IsDayTime = daytime;
    runtime_->Scenes().AttachRoot(std::move(holder), runtime_->Scenes().ActiveScene());
    return *getter;
  }

  // The screen under a full-screen "Canvas".
  WeatherPanel& OpenScreen() {
    platform::Node* canvas = platform::Node::Create("Canvas");
    canvas->rect.anchorMin = {0, 0};
    canvas->rect.anchorMax = {1, 1};
    canvas->rect.sizeDelta = {0, 0};
    platform::Node* screen =
        platform::Instantiate(platform::LoadTemplate("ComResources/2DPrefabs/WeatherPanel"), canvas);
    driver_->Frames(3);
    return *screen->GetComponent<WeatherPanel>();
  }

  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text.Get()->text; }
  // A missing image, a missing sprite and a disabled image all give an empty path, so matching a
  // path also proves that the picture is enabled.
  static std::string PictureOf(const platform::Ref<platform::Image>& image) {
    const platform::Image* target = image.Get();
    return target && target->sprite && target->Enabled() ? target->sprite->path : "";
  }

  // Declared first, so it exists before SetUp writes the save and is destroyed after the runtime
  // and the driver.
  TempHome home_;
  std::filesystem::path previousRoot_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::AutomationDriver> driver_;
};

}  // namespace game::scene
