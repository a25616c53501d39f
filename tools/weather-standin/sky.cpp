/*
 * Computes sunrise, sunset, sun height and moon phase from formulas alone, with no tables or
 * stored state. SunTimesOn and SunElevation share one solar series and work in minutes of the day,
 * shifted from the place's longitude to UTC+8; MoonOn only needs the age of the moon on that day.
 * Callers pass China time, as the offset is fixed.
 */
#include "tools/weather-standin/sky.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace weatherstandin {
namespace {

using platform::DateTime;

constexpr double kChinaOffsetMinutes = 8 * 60;
constexpr double kRadians = std::numbers::pi / 180;

struct SolarPosition {
  double declination;     // radians
  double equationOfTime;  // minutes
};

// The NOAA series for the sun's declination and the equation of time.
SolarPosition SolarPositionAt(const DateTime& time) {
  const double hour = time.Hour() + time.Minute() / 60.0;
  // The angle of the date within the year, in radians: 0 at noon on 1 January and nearly 2π by its
  // end.
  const double year = 2 * std::numbers::pi / 365 * (time.DayOfYear() - 1 + (hour - 12) / 24);
  const double equation = 229.18 * (0.000075 + 0.001868 * std::cos(year) - 0.032077 * std::sin(year) -
                                    0.014615 * std::cos(2 * year) - 0.040849 * std::sin(2 * year));
  const double declination = 0.006918 - 0.399912 * std::cos(year) + 0.070257 * std::sin(year) -
                             0.006758 * std::cos(2 * year) + 0.000907 * std::sin(2 * year) -
                             0.002697 * std::cos(3 * year) + 0.00148 * std::sin(3 * year);
  return {declination, equation};
}

DateTime AtMinutes(const DateTime& date, double minutes) { return date.AddMinutes(std::round(minutes)); }

}  // namespace

SunTimes SunTimesOn(const DateTime& date, double latitude, double longitude) {
  const SolarPosition sun = SolarPositionAt(date.AddHours(12));
  const double phi = latitude * kRadians;
  const double cosHourAngle = std::cos(90.833 * kRadians) / (std::cos(phi) * std::cos(sun.declination)) -
                              std::tan(phi) * std::tan(sun.declination);
  // Where the sun does not set the cosine falls below -1, and the clamp gives 180 degrees, a day
  // of 24 hours; where it does not rise, 0 degrees makes rise and set both noon.
  const double hourAngle = std::acos(std::clamp(cosHourAngle, -1.0, 1.0)) / kRadians;
  // The earth turns one degree in 4 minutes: at longitude 116.4 this is 720 - 465.6 + 480 = 734.4,
  // about 12:14, before the equation of time.
  const double noon = 720 - 4 * longitude - sun.equationOfTime + kChinaOffsetMinutes;
  return {AtMinutes(date, noon - 4 * hourAngle), AtMinutes(date, noon + 4 * hourAngle)};
}

double SunElevation(const DateTime& time, double latitude, double longitude) {
  const SolarPosition sun = SolarPositionAt(time);
  const double minutes = time.Hour() * 60 + time.Minute() + time.Second() / 60.0;
  const double solarMinutes = minutes + sun.equationOfTime + 4 * longitude - kChinaOffsetMinutes;
  const double hourAngle = (solarMinutes / 4 - 180) * kRadians;
  const double phi = latitude * kRadians;
  const double cosZenith =
      std::sin(phi) * std::sin(sun.declination) + std::cos(phi) * std::cos(sun.declination) * std::cos(hourAngle);
  return 90 - std::acos(std::clamp(cosZenith, -1.0, 1.0)) / kRadians;
}

MoonDay MoonOn(const DateTime& date) {
  constexpr double kSynodicMonth = 29.530588853;
  // A new moon: 2000-01-06 18:14 UTC, that is 2000-01-07 02:14 China time.
  const DateTime newMoon(2000, 1, 7, 2, 14, 0);
  const double days = (date.AddHours(12) - newMoon).TotalDays();
  // fmod keeps the sign, so a day before the reference moon needs the added month: -1 becomes
  // about 28.53.
  const double age = std::fmod(std::fmod(days, kSynodicMonth) + kSynodicMonth, kSynodicMonth);

  std::string_view phase = "New";
  if (age >= 28.5) phase = "New";
  else if (age >= 23.1) phase = "WaningCrescent";
  else if (age >= 21.1) phase = "LastQuarter";
  else if (age >= 15.8) phase = "WaningGibbous";
  else if (age >= 13.8) phase = "Full";
  else if (age >= 8.4) phase = "WaxingGibbous";
  else if (age >= 6.4) phase = "FirstQuarter";
  else if (age >= 1.0) phase = "WaxingCrescent";

  // The moon rises with the sun at new moon and about 50 minutes later each
  // day after; it stays up for about twelve and a half hours.
  const DateTime rise = AtMinutes(date, 6 * 60 + age / kSynodicMonth * 24 * 60);
  return {phase, rise, rise.AddMinutes(12 * 60 + 25)};
}

}  // namespace weatherstandin
