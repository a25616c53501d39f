/*
 * Builds the JSON answers for hours, days, life indices and current weather from a model and a
 * given time, then checks that dates, update times and icons line up. Temperatures, hours and icon
 * ids in them are strings, so they are compared as text or parsed first. Because the time is an
 * argument, awkward moments such as New Year's Eve or the end of a month can be set directly.
 */
#include "tools/weather-standin/weather_answers.h"

#include <gtest/gtest.h>

#include <set>

namespace weatherstandin {
namespace {

using nlohmann::json;
using platform::DateTime;

// A municipality: its city field holds a general word for city districts instead of a name, which
// the city record test depends on.
const Place kBeijing{"2", "北京市", "市辖区", "西城区"};
const Place kHarbin{"101", "黑龙江省", "哈尔滨市", "道里区"};

TEST(WeatherAnswersTest, HoursRunFromTheCurrentHourAcrossMidnight) {
  // The list begins at the full hour, 22:00, so midnight falls after two entries and the date
  // changes there, while the update time stays the same in all of them.
  const json hourly = Hour24Data(WeatherModel(kHarbin), DateTime(2025, 12, 31, 22, 40, 0))["hourly"];
  ASSERT_EQ(hourly.size(), 24u);
  for (std::size_t i = 0; i < hourly.size(); ++i) {
    const DateTime time = DateTime(2025, 12, 31, 22, 0, 0).AddHours(static_cast<double>(i));
    EXPECT_EQ(hourly[i]["hour"], std::to_string(time.Hour()));
    EXPECT_EQ(hourly[i]["date"], time.Year() == 2025 ? "2025-12-31" : "2026-01-01");
    EXPECT_EQ(hourly[i]["updatetime"], "2025-12-31 22:00:00");
  }
}

TEST(WeatherAnswersTest, DaysStartYesterday) {
  const WeatherModel model(kBeijing);
  const json forecast = Day15Data(model, DateTime(2025, 3, 1, 9, 0, 0))["forecast"];
  // Yesterday, today and 14 days ahead make 16, so today sits at index 1. Asked on 1 March 2025,
  // yesterday is 28 February.
  ASSERT_EQ(forecast.size(), 16u);
  EXPECT_EQ(forecast[0]["predictDate"], "2025-02-28");
  EXPECT_EQ(forecast[1]["predictDate"], "2025-03-01");
  EXPECT_EQ(forecast[15]["predictDate"], "2025-03-15");
  for (const json& day : forecast) {
    EXPECT_EQ(day["updatetime"], "2025-03-01 08:00:00");
    // Icons: the day condition's own id, the night condition's night icon.
    const Condition& byDay = ConditionNamed(day["conditionDay"].get<std::string>());
    const Condition& byNight = ConditionNamed(day["conditionNight"].get<std::string>());
    EXPECT_EQ(day["conditionIdDay"], std::to_string(byDay.id));
    EXPECT_EQ(day["conditionIdNight"], std::to_string(byNight.nightIcon));
    // Compared as numbers, since as text "9" would rank above "12".
    EXPECT_GT(std::stoi(day["tempDay"].get<std::string>()), std::stoi(day["tempNight"].get<std::string>()));
  }
}

// The game rewrites today's date to find today's indices, also inside the
// update times, so both must carry today's date whatever the hour.
TEST(WeatherAnswersTest, LifeIndicesAreKeyedByTodayAndTomorrow) {
  // Just after midnight is where an update time set before the query could slip back to
  // yesterday's date.
  for (int hour : {0, 3, 7, 23}) {
    const json live = LifeData(WeatherModel(kBeijing), DateTime(2025, 1, 31, hour, 5, 0))["liveIndex"];
    ASSERT_EQ(live.size(), 2u);
    ASSERT_TRUE(live.contains("2025-01-31")) << hour;
    ASSERT_TRUE(live.contains("2025-02-01")) << hour;
    std::set<std::string> names;
    for (const json& entry : live["2025-01-31"]) {
      names.insert(entry["name"]);
      EXPECT_EQ(entry["day"], "2025-01-31");
      EXPECT_EQ(entry["updatetime"].get<std::string>().substr(0, 10), "2025-01-31") << hour;
    }
    for (const char* name : {"感冒指数", "钓鱼指数", "洗车指数", "紫外线指数"})
      EXPECT_TRUE(names.contains(name)) << name;
  }
}

TEST(WeatherAnswersTest, RealtimeAgreesWithTheHourAndShowsTheNightIcon) {
  const WeatherModel model(kHarbin);
  for (int hour : {1, 12}) {
    const DateTime now(2025, 6, 10, hour, 15, 0);
    const json condition = RealtimeData(model, now)["condition"];
    const json first = Hour24Data(model, now)["hourly"][0];
    EXPECT_EQ(condition["temp"], first["temp"]);
    EXPECT_EQ(condition["condition"], first["condition"]);
    // The hourly entry carries both icons, the current weather just one: the night icon at 01:00,
    // the day icon at noon.
    EXPECT_EQ(condition["icon"], hour == 1 ? first["iconNight"] : first["iconDay"]);
    EXPECT_EQ(condition["updatetime"], hour == 1 ? "2025-06-10 01:10:00" : "2025-06-10 12:10:00");
  }
}

TEST(WeatherAnswersTest, CityRecordNamesTheMunicipality) {
  const json beijing = CityRecord(kBeijing);
  EXPECT_EQ(beijing["cityId"], 2);
  // The province name takes the place of the general word; Harbin keeps its own city name.
  EXPECT_EQ(beijing["secondaryname"], "北京市");
  EXPECT_EQ(beijing["name"], "西城区");
  EXPECT_EQ(CityRecord(kHarbin)["secondaryname"], "哈尔滨市");
  EXPECT_EQ(CityRecord(Place{"5", "香港特别行政区", "香港岛", "中西区"})["ianatimezone"], "Asia/Hong_Kong");
}

TEST(WeatherAnswersTest, AnswerTextKeepsChinese) {
  const std::string text = AnswerText(Envelope(json{{"name", "西城区"}}));
  // nlohmann::json sorts object keys, which fixes the order in this exact text.
  EXPECT_EQ(text, R"({"code":0,"data":{"name":"西城区"},"msg":"success","rc":{"c":0,"p":"success"}})");
}

}  // namespace
}  // namespace weatherstandin
