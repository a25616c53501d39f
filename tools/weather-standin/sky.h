#pragma once
// Sun and moon for a place and day. Times are China standard time (UTC+8),
// the time every city of the table keeps.

#include <string_view>

#include "platform/runtime/date_time.h"

namespace weatherstandin {

struct SunTimes {
  platform::DateTime rise;
  platform::DateTime set;
};

// date: midnight of the day.
SunTimes SunTimesOn(const platform::DateTime& date, double latitude, double longitude);

// Height of the sun above the horizon in degrees (negative below it).
double SunElevation(const platform::DateTime& time, double latitude, double longitude);

struct MoonDay {
  std::string_view phase;  // "New", "WaxingCrescent", "FirstQuarter" ... "WaningCrescent"
  platform::DateTime rise;
  platform::DateTime set;
};

MoonDay MoonOn(const platform::DateTime& date);

}  // namespace weatherstandin
