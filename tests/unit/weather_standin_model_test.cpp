/*
 * Checks the generated weather of Chinese places in two ways: the same place and date must give
 * the same result, and the results must fit the local climate. WeatherModel is built from a Place;
 * Day gives the figures of a date and Hour those of a full hour, and one test ties the two
 * together at fixed hours. Climate is judged by averages, bounds and counts over a month or
 * longer, not by single days. The wind helpers at the end need no model.
 */
#include "tools/weather-standin/weather_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace weatherstandin {
namespace {

using platform::DateTime;

// The district has a default, as several tests turn on province and city alone.
Place At(std::string id, std::string province, std::string city, std::string district = "某区") {
  return Place{std::move(id), std::move(province), std::move(city), std::move(district)};
}

TEST(WeatherModelTest, SamePlaceAndDayGiveTheSameWeather) {
  const WeatherModel first(At("101", "黑龙江省", "哈尔滨市", "道里区"));
  // A second model, so that agreement cannot come from something the first one remembered.
  const WeatherModel second(At("101", "黑龙江省", "哈尔滨市", "道里区"));
  for (int i = 0; i < 40; ++i) {
    const DateTime date = DateTime(2025, 1, 1).AddDays(i);
    // One model is asked at 13:00 and the other at midnight: the time of day must not change the
    // day's figures.
    const DayWeather a = first.Day(date.AddHours(13));
    const DayWeather b = second.Day(date);
    EXPECT_EQ(a.high, b.high);
    EXPECT_EQ(a.low, b.low);
    // These are pointers, so equality means that both models refer to the same Condition object,
    // not just to equal text.
    EXPECT_EQ(a.dayCondition, b.dayCondition);
    EXPECT_EQ(a.nightCondition, b.nightCondition);
    EXPECT_EQ(a.humidity, b.humidity);
    // 07:50 and 07:00 belong to the same hour, so the minutes must not matter.
    const HourWeather h1 = first.Hour(date.AddHours(7).AddMinutes(50));
    const HourWeather h2 = second.Hour(date.AddHours(7));
    EXPECT_EQ(h1.temperature, h2.temperature);
    EXPECT_EQ(h1.condition, h2.condition);
    EXPECT_EQ(h1.wind.speed, h2.wind.speed);
  }
}

// Districts of one city share the weather of the day; each keeps its own
// small temperature offset, and other cities have weather of their own.
TEST(WeatherModelTest, DistrictsOfACityShareTheirSkies) {
  const WeatherModel east(At("1", "北京市", "市辖区", "东城区"));
  const WeatherModel west(At("2", "北京市", "市辖区", "西城区"));
  // Its city field holds the same general word as Beijing's, so the city name alone must not
  // decide the weather.
  const WeatherModel tianjin(At("3", "天津市", "市辖区", "和平区"));
  int differentFromTianjin = 0;
  int differentTemperatures = 0;
  for (int i = 0; i < 60; ++i) {
    const DateTime date = DateTime(2025, 3, 1).AddDays(i);
    EXPECT_EQ(east.Day(date).dayCondition, west.Day(date).dayCondition);
    EXPECT_LE(std::abs(east.Day(date).high - west.Day(date).high), 3);
    if (east.Day(date).high != west.Day(date).high) ++differentTemperatures;
    if (east.Day(date).dayCondition != tianjin.Day(date).dayCondition) ++differentFromTianjin;
  }
  // At least one date has to differ, or the districts would have no offset of their own.
  EXPECT_GT(differentTemperatures, 0);
  EXPECT_GT(differentFromTianjin, 10);
}

struct SeasonCase {
  const char* province;
  const char* city;
  int month;
  double highFrom, highTo;  // bounds of the month's average high
  double lowFrom, lowTo;    // and of its average low
};

class WeatherSeasonTest : public ::testing::TestWithParam<SeasonCase> {};

TEST_P(WeatherSeasonTest, MonthlyAveragesMatchTheClimate) {
  const SeasonCase& c = GetParam();
  // The id is the same for all rows, so the differences come from province and city.
  const WeatherModel model(At("7", c.province, c.city));
  double highs = 0;
  double lows = 0;
  const int days = DateTime::DaysInMonth(2025, c.month);
  for (int day = 1; day <= days; ++day) {
    const DayWeather weather = model.Day(DateTime(2025, c.month, day));
    EXPECT_GT(weather.high, weather.low);
    highs += weather.high;
    lows += weather.low;
  }
  EXPECT_GE(highs / days, c.highFrom);
  EXPECT_LE(highs / days, c.highTo);
  EXPECT_GE(lows / days, c.lowFrom);
  EXPECT_LE(lows / days, c.lowTo);
}

// The first row asks that Harbin's January highs average between -18 and -8 and its lows between
// -30 and -18, ends included.
INSTANTIATE_TEST_SUITE_P(Places, WeatherSeasonTest,
                         ::testing::Values(SeasonCase{"黑龙江省", "哈尔滨市", 1, -18, -8, -30, -18},
                                           SeasonCase{"黑龙江省", "哈尔滨市", 7, 24, 32, 14, 22},
                                           SeasonCase{"黑龙江省", "大兴安岭地区", 1, -26, -14, -40, -27},
                                           SeasonCase{"北京市", "市辖区", 7, 27, 34, 19, 25},
                                           SeasonCase{"海南省", "海口市", 1, 17, 24, 12, 18},
                                           SeasonCase{"海南省", "海口市", 7, 29, 35, 23, 28},
                                           SeasonCase{"西藏自治区", "拉萨市", 1, 2, 12, -15, -5},
                                           SeasonCase{"新疆维吾尔自治区", "吐鲁番市", 7, 35, 42, 24, 32}));

// The hourly curve meets the day's low at 05:00 and its high at 14:00 and
// never jumps, also across midnight.
TEST(WeatherModelTest, HourlyTemperaturesFollowTheDays) {
  const WeatherModel model(At("8", "河南省", "郑州市"));
  const DateTime start(2025, 4, 1);
  // Begins at 23:00 on 31 March, so the first step compared already crosses midnight.
  int previous = model.Hour(start.AddHours(-1)).temperature;
  for (int hour = 0; hour < 30 * 24; ++hour) {
    const DateTime time = start.AddHours(hour);
    const HourWeather weather = model.Hour(time);
    EXPECT_LE(std::abs(weather.temperature - previous), 4) << "at hour " << hour;
    previous = weather.temperature;
    // Exact equality, not a tolerance: the hourly figures have to agree with the daily ones at
    // these two hours.
    if (time.Hour() == 5) {
      EXPECT_EQ(weather.temperature, model.Day(time).low);
    }
    if (time.Hour() == 14) {
      EXPECT_EQ(weather.temperature, model.Day(time).high);
    }
  }
}

TEST(WeatherModelTest, SnowOnlyWhereItIsCold) {
  const WeatherModel haikou(At("9", "海南省", "海口市"));
  const WeatherModel harbin(At("10", "黑龙江省", "哈尔滨市"));
  int harbinWinterSnow = 0;
  for (int i = 0; i < 365; ++i) {
    const DateTime date = DateTime(2025, 1, 1).AddDays(i);
    // Day and night are both checked, on all 365 dates.
    for (const Condition* condition : {haikou.Day(date).dayCondition, haikou.Day(date).nightCondition}) {
      EXPECT_NE(condition->sky, Sky::Snow) << condition->text;
      EXPECT_NE(condition->sky, Sky::Sleet) << condition->text;
    }
    const DayWeather harbinDay = harbin.Day(date);
    // Harbin is held to this in January alone; rain in other months is fine.
    if (date.Month() == 1) {
      EXPECT_NE(harbinDay.dayCondition->sky, Sky::Rain) << harbinDay.dayCondition->text;
      EXPECT_NE(harbinDay.dayCondition->sky, Sky::Thunder) << harbinDay.dayCondition->text;
      if (harbinDay.dayCondition->sky == Sky::Snow) ++harbinWinterSnow;
    }
  }
  // Keeps the test from passing on a January that is merely dry.
  EXPECT_GT(harbinWinterSnow, 0);
}

// Every condition the service can name turns up somewhere in the country
// within two years, so every one needs (and gets) an icon in the game.
TEST(WeatherModelTest, EveryConditionOccurs) {
  // A condition may occur at just one of these places, so dropping one can make the test fail.
  const std::vector<std::pair<const char*, const char*>> places = {
      {"北京市", "市辖区"},         {"黑龙江省", "大兴安岭地区"},
      {"黑龙江省", "哈尔滨市"},     {"广东省", "广州市"},
      {"湖南省", "长沙市"},         {"贵州省", "贵阳市"},
      {"四川省", "成都市"},         {"新疆维吾尔自治区", "和田地区"},
      {"内蒙古自治区", "阿拉善盟"}, {"甘肃省", "酒泉市"},
      {"河北省", "石家庄市"},       {"海南省", "海口市"},
      {"西藏自治区", "拉萨市"},     {"重庆市", "市辖区"},
      {"上海市", "市辖区"},         {"青海省", "海西蒙古族藏族自治州"},
  };
  // Holds views, not copies: the condition texts must outlive the model, which is destroyed after
  // each round.
  std::set<std::string_view> seen;
  for (std::size_t p = 0; p < places.size(); ++p) {
    const WeatherModel model(At(std::to_string(p), places[p].first, places[p].second));
    // 16 places with 730 dates each give 11,680 days, each with a day and a night condition.
    for (int i = 0; i < 730; ++i) {
      const DateTime date = DateTime(2024, 1, 1).AddDays(i);
      const DayWeather day = model.Day(date);
      seen.insert(day.dayCondition->text);
      seen.insert(day.nightCondition->text);
    }
  }
  for (const Condition& condition : AllConditions()) EXPECT_TRUE(seen.contains(condition.text)) << condition.text;
}

TEST(WeatherModelTest, WindForceAndCompass) {
  // The values sit at the edges: 0.3 already is force 1, 1.5 still is, and 1.6 is force 2.
  const std::vector<std::pair<double, int>> forces = {{0.0, 0}, {0.3, 1}, {1.5, 1},   {1.6, 2},
                                                      {5.4, 3}, {8.0, 5}, {32.6, 11}, {40, 12}};
  for (const auto& [speed, force] : forces) EXPECT_EQ(WindForce(speed), force) << speed;
  // Each of the 16 directions covers 22.5 degrees around its centre, so north ends at 11.25: 11.2
  // is N and 11.3 is NNE. Angles wrap, so -45 reads as 315, and 349 is north again.
  const std::vector<std::pair<double, std::string>> codes = {{0, "N"},    {11.2, "N"}, {11.3, "NNE"}, {90, "E"},
                                                             {180, "S"},  {225, "SW"}, {315, "NW"},   {349, "N"},
                                                             {-45, "NW"}, {360, "N"}};
  for (const auto& [degrees, code] : codes) EXPECT_EQ(CompassCode(degrees), code) << degrees;
}

}  // namespace
}  // namespace weatherstandin
