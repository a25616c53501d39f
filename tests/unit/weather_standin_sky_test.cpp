/*
 * Checks the sun and moon calculations against known values. Sunrise and sunset are compared with
 * published clock times, the sun's elevation with bounds for Beijing at midsummer, and the moon's
 * phase with dates whose phase is known. Tolerances and bounds are used where the result is a
 * computed quantity, exact matches where it is a named phase or a date.
 */
#include "tools/weather-standin/sky.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace weatherstandin {
namespace {

using platform::DateTime;

// Times are minutes after midnight, so 4:46 is stored as 4 * 60 + 46 = 286. Urumqi lies about 32
// degrees west of the 120 degree meridian of China standard time, at four minutes a degree, hence
// its late sunrise and sunset.
struct SunCase {
  DateTime date;
  double latitude, longitude;
  int riseMinutes, setMinutes;  // published times, China standard time
};

int MinutesOfDay(const DateTime& time) { return time.Hour() * 60 + time.Minute(); }

TEST(SkyTest, SunriseAndSunsetMatchPublishedTimes) {
  const SunCase cases[] = {
      {DateTime(2025, 6, 21), 39.90, 116.40, 4 * 60 + 46, 19 * 60 + 46},   // Beijing
      {DateTime(2025, 12, 21), 39.90, 116.40, 7 * 60 + 33, 16 * 60 + 53},  // Beijing
      {DateTime(2025, 6, 21), 45.80, 126.53, 3 * 60 + 43, 19 * 60 + 27},   // Harbin
      {DateTime(2025, 12, 21), 43.83, 87.62, 9 * 60 + 38, 18 * 60 + 38},   // Urumqi keeps Beijing time
  };
  for (const SunCase& c : cases) {
    const SunTimes sun = SunTimesOn(c.date, c.latitude, c.longitude);
    // Six minutes either way are allowed: for 286 anything from 280 to 292 passes.
    EXPECT_LE(std::abs(MinutesOfDay(sun.rise) - c.riseMinutes), 6) << c.latitude << " " << c.date.Month();
    EXPECT_LE(std::abs(MinutesOfDay(sun.set) - c.setMinutes), 6) << c.latitude << " " << c.date.Month();
    // Sunrise at 4:46 in Beijing is still the previous day in UTC, so this catches a result dated
    // by UTC.
    EXPECT_EQ(sun.rise.Date(), c.date);
  }
}

TEST(SkyTest, SunIsHighestAtNoonAndDownAtNight) {
  const DateTime day(2025, 6, 21);
  // At the June solstice the noon sun over Beijing stands near 90 - 39.9 + 23.4 = 73.5 degrees,
  // and at midnight it is about 27 degrees below the horizon.
  EXPECT_GT(SunElevation(day.AddHours(12), 39.9, 116.4), 70);
  EXPECT_LT(SunElevation(day.AddHours(0), 39.9, 116.4), -20);
  EXPECT_GT(SunElevation(day.AddHours(12), 39.9, 116.4), SunElevation(day.AddHours(9), 39.9, 116.4));
}

TEST(SkyTest, MoonPhasesOfKnownDates) {
  EXPECT_EQ(MoonOn(DateTime(2025, 1, 29)).phase, "New");
  EXPECT_EQ(MoonOn(DateTime(2025, 1, 14)).phase, "Full");
  EXPECT_EQ(MoonOn(DateTime(2025, 2, 5)).phase, "FirstQuarter");
  EXPECT_EQ(MoonOn(DateTime(2025, 1, 22)).phase, "LastQuarter");
  const MoonDay moon = MoonOn(DateTime(2025, 1, 14));
  // Half of a lunar day of roughly 24.8 hours.
  EXPECT_NEAR((moon.set - moon.rise).TotalHours(), 12.4, 0.1);
}

}  // namespace
}  // namespace weatherstandin
