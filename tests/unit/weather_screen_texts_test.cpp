// Readings of the weather screen: air grades at their edges, wind names,
// numbers, point heights and date labels.

#include <gtest/gtest.h>

#include "weather/weather_screen_texts.h"

namespace game {
namespace {

// Calls the reading functions with literal inputs, so no settings, clock or saved data take part
// and each test stands alone. Numbers and dates that cannot be read come back as an empty
// optional, while an unknown wind code falls back to a default name. A date that was read is
// handed on to the weekday and label functions; the label takes the optional itself, so a missing
// date still gives a text.
TEST(WeatherScreenTexts, AirGradeEdges) {
  struct Case {
    int aqi;
    int index;
    const char* text;
  };
  const Case cases[] = {{0, 0, "优"},     {50, 0, "优"},    {51, 1, "良"},    {100, 1, "良"},   {101, 2, "轻度"},
                        {150, 2, "轻度"}, {151, 3, "中度"}, {200, 3, "中度"}, {201, 4, "重度"}, {300, 4, "重度"},
                        {301, 5, "严重"}, {500, 5, "严重"}, {501, 5, "爆表"}};
  for (const Case& c : cases) {
    const AirGrade grade = GetAirGrade(c.aqi);
    EXPECT_EQ(grade.index, c.index) << c.aqi;
    EXPECT_EQ(grade.text, c.text) << c.aqi;
  }
}

TEST(WeatherScreenTexts, WindNames) {
  // NNE and ENE share one north-east name. Matching is exact: lower-case "n" and "NE" with a
  // trailing space fall back to the default name.
  const std::pair<const char*, const char*> cases[] = {
      {"N", "北风"}, {"NNE", "东北风"}, {"ENE", "东北风"}, {"E", "东风"},     {"SSE", "东南风"},
      {"S", "南风"}, {"WSW", "西南风"}, {"W", "西风"},     {"NNW", "西北风"}, {"Whirlwind", "旋转风"},
      {"n", "微风"}, {"", "微风"},      {"NE ", "微风"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(GetWindDir(code), name) << '"' << code << '"';
}

TEST(WeatherScreenTexts, WholeNumbers) {
  EXPECT_EQ(ReadWhole("27"), 27);
  EXPECT_EQ(ReadWhole("-3"), -3);
  EXPECT_EQ(ReadWhole("+4"), 4);
  EXPECT_EQ(ReadWhole(""), std::nullopt);
  // A fraction gives no value at all; 12.5 is not cut to 12.
  EXPECT_EQ(ReadWhole("12.5"), std::nullopt);
  EXPECT_EQ(ReadWhole("--"), std::nullopt);
  EXPECT_EQ(ReadWhole("+"), std::nullopt);
}

TEST(WeatherScreenTexts, PointHeights) {
  // Value, lowest, highest, then the heights for highest and lowest: 5 between 0 and 10 lies
  // halfway from 20 to 100, at 60.
  EXPECT_FLOAT_EQ(PointHeight(10, 0, 10, 100, 20), 100);
  EXPECT_FLOAT_EQ(PointHeight(0, 0, 10, 100, 20), 20);
  EXPECT_FLOAT_EQ(PointHeight(5, 0, 10, 100, 20), 60);
  EXPECT_FLOAT_EQ(PointHeight(-2, -4, 0, -90, -130), -110);
  EXPECT_FLOAT_EQ(PointHeight(7, 7, 7, 100, 20), 60) << "equal temperatures sit midway";
}

TEST(WeatherScreenTexts, DatesAndLabels) {
  const auto date = ReadPredictDate("2025-03-02");
  ASSERT_TRUE(date);
  EXPECT_EQ(WeekdayName(*date), "周日");
  EXPECT_EQ(WeekdayName(*ReadPredictDate("2025-03-03 00:00:00")), "周一");
  EXPECT_EQ(WeekdayName(*ReadPredictDate("2025-03-08")), "周六");
  // The shape is right, but February has no 31st day.
  EXPECT_EQ(ReadPredictDate("2025-02-31"), std::nullopt);
  EXPECT_EQ(ReadPredictDate("2025/03/02"), std::nullopt);
  EXPECT_EQ(ReadPredictDate(""), std::nullopt);
  EXPECT_EQ(DayLabel(1, date), "今天");
  EXPECT_EQ(DayLabel(2, date), "明天");
  // The same date was labelled today and tomorrow above: the position decides first, and from here
  // the day of the month shows.
  EXPECT_EQ(DayLabel(3, date), "2日");
  EXPECT_EQ(DayLabel(3, std::nullopt), "--日");
}

TEST(WeatherScreenTexts, NightHours) {
  EXPECT_TRUE(IsNightHour(8));
  EXPECT_FALSE(IsNightHour(9));
  EXPECT_FALSE(IsNightHour(17));
  EXPECT_TRUE(IsNightHour(18));
  EXPECT_TRUE(IsNightHour(0));
}

}  // namespace
}  // namespace game
