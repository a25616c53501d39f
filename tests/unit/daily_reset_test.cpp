/*
 * Tests the daily reset decision with a table of current and last-open times. A helper builds
 * consistent calendar fields and ticks from a date, and each row states whether a new day is
 * reported and whether the stored time moves forward, two answers that can differ.
 */
#include "core/daily_reset.h"

#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

// At 3600 seconds an hour this is 10,000,000 ticks a second, or 100 ns each.
constexpr std::int64_t kTicksPerHour = 36'000'000'000LL;

// Ticks count from 1 January of year 1. The day of the year starts at 1, so 1 February gives 31 +
// 1 = 32. Keep hour within 0 to 23, as it never carries into the date fields.
CalendarTime At(int year, unsigned month, unsigned day, int hour = 0) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
  const sys_days days{date};
  const sys_days epoch{std::chrono::year{1} / January / 1};
  const sys_days newYear{date.year() / January / 1};
  return CalendarTime{
      .year = year,
      .month = static_cast<int>(month),
      .day = static_cast<int>(day),
      .dayOfYear = static_cast<int>((days - newYear).count()) + 1,
      .ticks = ((days - epoch).count() * 24 + hour) * kTicksPerHour,
  };
}

struct ResetCase {
  std::string name;
  CalendarTime now;
  CalendarTime last;
  bool newDay;
  bool advance;
};

TEST(DecideDailyReset, ComparesCalendarFieldsSeparately) {
  // The rows fit two rules: a new day when year, month or day is greater by itself, an advance
  // when ticks are greater. Going back from 10 February to 20 January is a new day since 20 > 10,
  // without an advance.
  const std::vector<ResetCase> cases = {
      {"same moment", At(2024, 3, 15, 8), At(2024, 3, 15, 8), false, false},
      {"later the same day", At(2024, 3, 15, 20), At(2024, 3, 15, 8), false, true},
      {"next day", At(2024, 3, 16), At(2024, 3, 15, 23), true, true},
      {"31 January to 1 February", At(2024, 2, 1), At(2024, 1, 31, 22), true, true},
      {"15 March to 10 April", At(2024, 4, 10), At(2024, 3, 15), true, true},
      {"31 December to 1 January", At(2025, 1, 1), At(2024, 12, 31, 22), true, true},
      {"a year later on an earlier day and month", At(2024, 5, 1), At(2023, 6, 15), true, true},
      {"from the fresh-state default", At(2024, 1, 1, 9), At(2019, 1, 1), true, true},
      {"clock set back to an earlier hour", At(2024, 3, 15, 8), At(2024, 3, 15, 20), false, false},
      {"clock set back 10 February to 20 January", At(2024, 1, 20), At(2024, 2, 10), true, false},
      {"clock set back 1 January to 31 December", At(2024, 12, 31), At(2025, 1, 1), true, false},
      {"clock set back to an earlier day", At(2024, 3, 14), At(2024, 3, 15), false, false},
  };
  for (const ResetCase& c : cases) {
    const DailyResetChanges changes = DecideDailyReset(c.now, c.last);
    EXPECT_EQ(changes.newDay, c.newDay) << c.name;
    EXPECT_EQ(changes.advanceLastOpenTime, c.advance) << c.name;
  }
}

}  // namespace
}  // namespace game
