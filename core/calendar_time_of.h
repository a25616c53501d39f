#pragma once
// The calendar fields of a date-time, as the day-change rules read them.

#include "core/calendar_time.h"
#include "platform/runtime/date_time.h"

namespace game {

CalendarTime CalendarTimeOf(const platform::DateTime& value);

}  // namespace game
