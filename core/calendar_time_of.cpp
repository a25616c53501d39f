/*
 * Copies a date-time into the plain struct, with ticks kept for ordering.
 */
#include "core/calendar_time_of.h"

namespace game {

CalendarTime CalendarTimeOf(const platform::DateTime& value) {
  return CalendarTime{
      .year = value.Year(),
      .month = value.Month(),
      .day = value.Day(),
      .dayOfYear = value.DayOfYear(),
      .ticks = value.Ticks(),
  };
}

}  // namespace game
