/*
 * Takes both decisions from the old LastOpenGameTime before changing the record, so the new-day
 * test never sees the updated time.
 */
#include "core/save_data_daily_reset.h"

#include "core/calendar_time_of.h"
#include "core/daily_reset.h"

namespace game {

void ApplyDailyReset(SaveDataCom& data, const platform::DateTime& now) {
  const DailyResetChanges changes = DecideDailyReset(CalendarTimeOf(now), CalendarTimeOf(data.LastOpenGameTime));
  if (changes.newDay) data.AdGiftIndex = 1;
  if (changes.advanceLastOpenTime) data.LastOpenGameTime = now;
}

}  // namespace game
