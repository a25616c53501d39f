/*
 * Checks how pollutant concentrations become an air quality index, first at single points and then
 * on readings taken from the weather model. IndividualIndex rates one pollutant; AirAt makes a
 * reading for a model and a time, and its value is the largest of six individual indices. The
 * tests on regions and storms compare means and bounds instead of exact figures.
 */
#include "tools/weather-standin/air_quality.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace weatherstandin {
namespace {

using platform::DateTime;

struct IndexCase {
  Pollutant pollutant;
  double concentration;
  int index;
};

TEST(AirQualityTest, IndividualIndexFollowsTheBreakpoints) {
  // Between breakpoints the index runs in a straight line and fractions round up: Pm25 goes from
  // 50 at 35 to 100 at 75, so 36 gives 51.25 and thus 52. It does not stop at 500, as 650 gives
  // 600.
  const IndexCase cases[] = {
      {Pollutant::Pm25, 0, 0},     {Pollutant::Pm25, 35, 50},   {Pollutant::Pm25, 36, 52},
      {Pollutant::Pm25, 75, 100},  {Pollutant::Pm25, 500, 500}, {Pollutant::Pm25, 650, 600},
      {Pollutant::Pm10, 150, 100}, {Pollutant::Pm10, 600, 500}, {Pollutant::Pm10, 700, 600},
      {Pollutant::Co, 2, 50},      {Pollutant::Co, 3, 75},      {Pollutant::O3, 160, 50},
      {Pollutant::So2, 150, 100},  {Pollutant::No2, 81, 101},
  };
  for (const IndexCase& c : cases) {
    EXPECT_EQ(IndividualIndex(c.pollutant, c.concentration), c.index)
        << static_cast<int>(c.pollutant) << " at " << c.concentration;
  }
}

TEST(AirQualityTest, TheIndexIsTheWorstPollutant) {
  const WeatherModel model(Place{"1", "河北省", "石家庄市", "长安区"});
  // Steps of 5 hours share no factor with 24, so the 96 samples reach every hour of the day.
  for (int hour = 0; hour < 24 * 20; hour += 5) {
    const AirReading air = AirAt(model, DateTime(2025, 12, 1).AddHours(hour));
    const Pollutants& i = air.index;
    EXPECT_EQ(air.value, static_cast<int>(std::max({i.pm25, i.pm10, i.so2, i.no2, i.co, i.o3})));
    EXPECT_EQ(i.pm25, IndividualIndex(Pollutant::Pm25, air.concentration.pm25));
  }
}

// Averages the index at 10:00 on consecutive dates. from has to be a midnight for that hour to
// hold, and days must not be zero, as it is the divisor.
double MeanIndex(const WeatherModel& model, const DateTime& from, int days) {
  double total = 0;
  for (int day = 0; day < days; ++day) total += AirAt(model, from.AddDays(day).AddHours(10)).value;
  return total / days;
}

// Winter smog in the north China plain, clean sea air on Hainan.
TEST(AirQualityTest, RegionsAndSeasonsDiffer) {
  const WeatherModel shijiazhuang(Place{"1", "河北省", "石家庄市", "长安区"});
  const WeatherModel haikou(Place{"2", "海南省", "海口市", "秀英区"});
  const double northWinter = MeanIndex(shijiazhuang, DateTime(2025, 1, 1), 31);
  EXPECT_GT(northWinter, 1.5 * MeanIndex(haikou, DateTime(2025, 1, 1), 31));
  EXPECT_GT(northWinter, MeanIndex(shijiazhuang, DateTime(2025, 7, 1), 31));
  EXPECT_LT(MeanIndex(haikou, DateTime(2025, 1, 1), 31), 60);
}

TEST(AirQualityTest, SandstormsDriveTheIndexUp) {
  const WeatherModel hotan(Place{"3", "新疆维吾尔自治区", "和田地区", "和田市"});
  int storms = 0;
  for (int hour = 0; hour < 24 * 365 * 2; hour += 3) {
    const DateTime time = DateTime(2024, 1, 1).AddHours(hour);
    const std::string_view sky = hotan.Hour(time).condition->text;
    if (sky != "沙尘暴" && sky != "强沙尘暴") continue;
    ++storms;
    EXPECT_GT(AirAt(hotan, time).value, 300) << sky;
  }
  // Without this count the test would also pass if no storm had been sampled.
  EXPECT_GT(storms, 0);
}

}  // namespace
}  // namespace weatherstandin
