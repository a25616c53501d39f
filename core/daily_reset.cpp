/*
 * Judges the new day by calendar fields but the stored time by ticks, so the two answers can
 * differ.
 */
#include "core/daily_reset.h"

namespace game {

bool IsNewDay(const CalendarTime& now, const CalendarTime& last) {
  // From 31 January to 1 February the day drops, but month 2 > 1 still counts.
  return now.day > last.day || now.month > last.month || now.year > last.year;
}

DailyResetChanges DecideDailyReset(const CalendarTime& now, const CalendarTime& lastOpenGameTime) {
  return DailyResetChanges{
      .newDay = IsNewDay(now, lastOpenGameTime),
      .advanceLastOpenTime = now.ticks > lastOpenGameTime.ticks,
  };
}

}  // namespace game
