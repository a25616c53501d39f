// The lucky wheel's arithmetic: the weighted choice, the test that gives the
// video spins back, and the countdown text.

#include <gtest/gtest.h>

#include <vector>

#include "panels/lucky_wheel_rules.h"

namespace game {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Builds one row per weight, in order, so a row's index is the sector number the cases expect. The
// first field counts from 1 because the size is read before the row is pushed.
std::vector<LuckyWheelData> Weights(std::vector<int> weights) {
  std::vector<LuckyWheelData> rows;
  for (int weight : weights) rows.push_back(LuckyWheelData{static_cast<int>(rows.size()) + 1, "", "", weight});
  return rows;
}

TEST(LuckyWheelRules, TheFirstSectorWhoseRunningWeightReachesTheRollWins) {
  struct Case {
    const char* name;
    std::vector<int> weights;
    int roll;
    int previous;
    int won;
  };
  // The running sums of the first set are 24, 54, 72, 86, 95 and 97, so a roll of 54 stops at
  // index 1 and 55 goes on to index 2. The equal weights add up to only 60, so rolls of 61 and 80
  // reach no sector and the previous one is returned.
  const Case cases[] = {
      {"the lowest roll", {24, 30, 18, 14, 9, 2}, 1, 5, 0},
      {"a roll equal to a running sum", {24, 30, 18, 14, 9, 2}, 54, 0, 1},
      {"one above it", {24, 30, 18, 14, 9, 2}, 55, 0, 2},
      {"the highest roll", {24, 30, 18, 14, 9, 2}, 97, 0, 5},
      {"weights short of the roll repeat the last prize", {10, 10, 10, 10, 10, 10}, 80, 4, 4},
      {"before any spin that is sector 0", {10, 10, 10, 10, 10, 10}, 61, 0, 0},
      {"a zero weight is never won", {0, 97, 0, 0, 0, 0}, 1, 0, 1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(ChooseWheelSector(Weights(each.weights), each.roll, each.previous), each.won);
  }
}

TEST(LuckyWheelRules, TheVideoSpinsComeBackOnALaterDayOrEightHoursOfTheDayLater) {
  struct Case {
    const char* name;
    DateTime last;
    DateTime now;
    bool reset;
  };
  // On one date the hour fields are subtracted, not the times: 08:59 to 16:00 gives 16 - 8 = 8 and
  // resets, while 09:00 to 16:59:59 gives 7 and does not. The month and year ends guard against
  // comparing day numbers alone, since there the day falls from 31 to 1.
  const Case cases[] = {
      {"10:59 to 18:00: hour 10 to 18", {2025, 3, 1, 10, 59, 0}, {2025, 3, 1, 18, 0, 0}, true},
      {"08:59 to 16:00, seven hours later", {2025, 3, 1, 8, 59, 0}, {2025, 3, 1, 16, 0, 0}, true},
      {"09:00 to 16:59", {2025, 3, 1, 9, 0, 0}, {2025, 3, 1, 16, 59, 59}, false},
      {"the same hour", {2025, 3, 1, 9, 0, 0}, {2025, 3, 1, 9, 30, 0}, false},
      {"23:00 to 01:00 the next day", {2025, 3, 1, 23, 0, 0}, {2025, 3, 2, 1, 0, 0}, true},
      {"31 January to 1 February", {2025, 1, 31, 12, 0, 0}, {2025, 2, 1, 12, 0, 0}, true},
      {"31 December to 1 January", {2025, 12, 31, 12, 0, 0}, {2026, 1, 1, 12, 0, 0}, true},
      {"never spun", DateTime::MinValue(), {2025, 3, 1, 0, 0, 0}, true},
      {"a clock set back an hour", {2025, 3, 1, 12, 0, 0}, {2025, 3, 1, 11, 0, 0}, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The current time goes in first and the last spin second, the reverse of the order in the
    // cases.
    EXPECT_EQ(HaveOverLimitTime(each.now, each.last), each.reset);
  }
}

TEST(LuckyWheelRules, TheCountdownShowsHoursMinutesAndSecondsWithTwoDigits) {
  EXPECT_EQ(WheelCountdownText(TimeSpan::FromHours(7) + TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(9)),
            "07:05:09");
  EXPECT_EQ(WheelCountdownText(TimeSpan::FromHours(8)), "08:00:00");
  // A fraction of a second does not show.
  EXPECT_EQ(WheelCountdownText(TimeSpan::FromSeconds(0.5)), "00:00:00");
  EXPECT_EQ(WheelCountdownText(TimeSpan::FromHours(10) + TimeSpan::FromMinutes(59)), "10:59:00");
}

}  // namespace
}  // namespace game
