/*
 * Checks the system clock against time zones fixed through the TZ variable and against the
 * standard library's own clocks, and the manual clock against dates worked out by hand. Instants
 * are passed as tick counts, so the helper for UTC ticks and the zone guard carry the first half.
 * The last test covers which clock is current while scoped replacements are nested. TZ and the
 * current clock are both shared by the whole process, so each change is held by a guard object
 * that undoes it at the end of its scope.
 */
#include "platform/runtime/wall_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "support/date_time_printing.h"

namespace platform {
namespace {

// Sets TZ for one test and restores the previous value afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied into a string because the buffer getenv returns may change once setenv
    // runs.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // The C library keeps its own parsed copy of the zone; tzset makes it read TZ again after the
    // change.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      // An unset TZ is not the same as an empty one, so a variable that was absent is removed
      // rather than set to "".
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// The POSIX form spells the rules out, so no zone database is needed: M3.2.0 is the second Sunday
// of March, M11.1.0 the first Sunday of November. Its hours count west of Greenwich, so EST5 means
// UTC-5.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";  // 2024: DST from 10 March to 3 November

int64_t UtcTicks(int year, int month, int day, int hour, int minute = 0) {
  return DateTime(year, month, day, hour, minute).Ticks();
}

TEST(SystemWallClock, OffsetFollowsTheZoneAndDaylightSaving) {
  ScopedTimeZone zone(kNewYork);
  const SystemWallClock& clock = SystemWallClock::Instance();
  EXPECT_EQ(clock.UtcOffsetTicks(UtcTicks(2024, 1, 15, 12)), -5 * kTicksPerHour);
  EXPECT_EQ(clock.UtcOffsetTicks(UtcTicks(2024, 7, 15, 12)), -4 * kTicksPerHour);
  // The change happens at 02:00 local standard time, 07:00 UTC.
  EXPECT_EQ(clock.UtcOffsetTicks(UtcTicks(2024, 3, 10, 7) - 1), -5 * kTicksPerHour);
  EXPECT_EQ(clock.UtcOffsetTicks(UtcTicks(2024, 3, 10, 7)), -4 * kTicksPerHour);

  // Guards nest: this one saves the New York string, and since locals are destroyed in reverse
  // order, New York comes back first and the original zone last. The minus sign means east, so the
  // offset is +5:30.
  ScopedTimeZone india("<+0530>-5:30");
  EXPECT_EQ(clock.UtcOffsetTicks(UtcTicks(2024, 7, 15, 12)), 5 * kTicksPerHour + 30 * kTicksPerMinute);
}

TEST(SystemWallClock, UtcTicksIsTheSystemTime) {
  // time() may read a coarser clock than the one under test, so the bounds
  // come from the same clock; the check is about the epoch and the unit.
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = [] {
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
  };
  // The reading under test is taken between two others, so it must fall within them whatever the
  // time is.
  const int64_t before = kUnixEpochTicks + sinceEpoch();
  const int64_t ticks = SystemWallClock::Instance().UtcTicks();
  const int64_t after = kUnixEpochTicks + sinceEpoch();
  EXPECT_GE(ticks, before);
  EXPECT_LE(ticks, after);
  // And it agrees with the C library's seconds to within a second either way.
  const int64_t cSeconds = static_cast<int64_t>(std::time(nullptr));
  EXPECT_NEAR(static_cast<double>((ticks - kUnixEpochTicks) / kTicksPerSecond), static_cast<double>(cSeconds), 1.0);
}

TEST(SystemWallClock, NowIsLocalTimeOfTheZone) {
  // The number after the bracketed name counts west, so this is UTC-3 all year, without daylight
  // saving.
  ScopedTimeZone zone("<-03>3");
  const DateTime utc = DateTime::UtcNow();
  const DateTime now = DateTime::Now();
  EXPECT_EQ(now.Kind(), DateTimeKind::Local);
  const TimeSpan offset = now - utc;
  // The local time is read slightly after the UTC one, so the difference sits just above -3 hours;
  // 0.01 hours leaves 36 seconds of slack.
  EXPECT_GT(offset.TotalHours(), -3.0 - 0.01);
  EXPECT_LE(offset.TotalHours(), -3.0 + 0.01);
}

TEST(WallClock, LocalTimesAroundDaylightSavingChangesTakeTheFittingOffset) {
  ScopedTimeZone zone(kNewYork);
  const WallClock& clock = SystemWallClock::Instance();
  struct Case {
    DateTime local;
    int offsetHours;
  };
  // On 10 March the clocks jump from 02:00 to 03:00, so 02:30 never occurs; on 3 November they
  // fall from 02:00 back to 01:00, so 01:30 occurs twice. The other rows pin the offsets on both
  // sides of each change.
  const Case cases[] = {
      {DateTime(2024, 3, 10, 1, 30), -5}, {DateTime(2024, 3, 10, 2, 30), -5},  // skipped hour: standard offset
      {DateTime(2024, 3, 10, 3, 30), -4}, {DateTime(2024, 11, 3, 0, 30), -4},
      {DateTime(2024, 11, 3, 1, 30), -5},  // repeated hour: standard offset
      {DateTime(2024, 11, 3, 2, 30), -5}, {DateTime(2024, 7, 1), -4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clock.LocalOffsetTicks(c.local.Ticks()), c.offsetHours * kTicksPerHour) << c.local.ToIso8601();
  }
  const DateTime summer(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(summer.ToIso8601(), "2024-07-01T12:00:00-04:00");
  EXPECT_EQ(summer.ToUniversalTime(), DateTime(2024, 7, 1, 16, 0, 0));
  EXPECT_EQ(DateTime::ParseIso8601("2024-01-01T12:00:00Z")->ToLocalTime(), DateTime(2024, 1, 1, 7, 0, 0));
}

TEST(ManualWallClock, HoldsTheInstantWhenTheOffsetChanges) {
  // 10:00 at +8 is 02:00 UTC, the instant that the change to -3 must leave alone.
  ManualWallClock clock(DateTime(2024, 5, 1, 10, 0), TimeSpan::FromHours(8));
  EXPECT_EQ(clock.UtcTicks(), DateTime(2024, 5, 1, 2, 0).Ticks());
  clock.SetUtcOffset(TimeSpan::FromHours(-3));
  EXPECT_EQ(clock.UtcTicks(), DateTime(2024, 5, 1, 2, 0).Ticks());
  EXPECT_EQ(clock.UtcOffsetTicks(0), -3 * kTicksPerHour);
  clock.SetUtcTime(DateTime(2024, 5, 1, 23, 0));
  EXPECT_EQ(clock.UtcTicks(), DateTime(2024, 5, 1, 23, 0).Ticks());
  // A local time is read with the offset in force: 23:00 at -3 is 02:00 UTC on the next day, and
  // the 7200 seconds taken off below bring it to midnight.
  clock.SetLocalTime(DateTime(2024, 5, 1, 23, 0));
  EXPECT_EQ(clock.UtcTicks(), DateTime(2024, 5, 2, 2, 0).Ticks());
  clock.Advance(TimeSpan::FromSeconds(-7200));
  EXPECT_EQ(clock.UtcTicks(), DateTime(2024, 5, 2, 0, 0).Ticks());
}

TEST(ManualWallClock, RejectsOffsetsAndTimesOutsideTheRange) {
  ManualWallClock clock;
  // 14 * 60 + 1 is 841 minutes, one minute past 14 hours; the next line does the same on the
  // negative side.
  EXPECT_THROW(clock.SetUtcOffset(TimeSpan::FromMinutes(14 * 60 + 1)), ProgrammingError);
  EXPECT_THROW(clock.SetUtcOffset(TimeSpan::FromMinutes(-14 * 60 - 1)), ProgrammingError);
  // 800,000 days are about 2190 years, which from 2019 reaches back before year 1.
  EXPECT_THROW(clock.Advance(TimeSpan::FromDays(-800'000)), ProgrammingError);
  // Adding this span to a positive tick count would overflow int64_t, so the range must be judged
  // without relying on that sum.
  EXPECT_THROW(clock.Advance(TimeSpan(INT64_MAX)), ProgrammingError);
  clock.SetUtcOffset(TimeSpan::FromHours(8));
  // At +8 the smallest local time would lie eight hours before the smallest instant in UTC.
  EXPECT_THROW(clock.SetLocalTime(DateTime::MinValue()), ProgrammingError);
  EXPECT_EQ(clock.UtcTicks(), DateTime(2019, 1, 1).Ticks());  // unchanged by the failures
}

TEST(ScopedWallClock, RestoresThePreviousClockInNestedScopes) {
  // Clocks are compared by address, since two manual clocks could show the same time.
  const WallClock* system = &WallClock::Current();
  EXPECT_EQ(system, &SystemWallClock::Instance());
  ManualWallClock outer;
  ManualWallClock inner;
  {
    ScopedWallClock installOuter(outer);
    EXPECT_EQ(&WallClock::Current(), &outer);
    {
      ScopedWallClock installInner(inner);
      EXPECT_EQ(&WallClock::Current(), &inner);
    }
    EXPECT_EQ(&WallClock::Current(), &outer);
  }
  EXPECT_EQ(&WallClock::Current(), system);
}

}  // namespace
}  // namespace platform
