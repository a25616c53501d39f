#pragma once
// The daily reset run at start-up and before every save: it decides from the
// current time and the stored `LastOpenGameTime` what to change.

#include "core/calendar_time.h"

namespace game {

struct DailyResetChanges {
  bool newDay = false;               // set `AdGiftIndex` to 1
  bool advanceLastOpenTime = false;  // set `LastOpenGameTime` to now
};

// A new day has begun when the day of the month, the month or the year of
// `now` is greater than that of `last`: three separate field comparisons, so a
// clock set back to an earlier month with a greater day also counts.
bool IsNewDay(const CalendarTime& now, const CalendarTime& last);

// The stored time only moves forward: a clock set back leaves it alone.
DailyResetChanges DecideDailyReset(const CalendarTime& now, const CalendarTime& lastOpenGameTime);

}  // namespace game
