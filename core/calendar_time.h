#pragma once
// A local date-time as the day-change rules read it: its calendar fields and
// its position in time. Each rule compares the fields it names; "later" is
// always the comparison of `ticks`.

#include <cstdint>

namespace game {

struct CalendarTime {
  int year = 1;
  int month = 1;           // 1 to 12
  int day = 1;             // day of the month, 1 to 31
  int dayOfYear = 1;       // 1 to 366
  std::int64_t ticks = 0;  // 100 ns steps since 0001-01-01 00:00:00, local
};

}  // namespace game
