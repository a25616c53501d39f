/*
 * Tests dates and spans that are counted in ticks, of which 10000 make a millisecond. Calendar
 * fields, arithmetic, conversions between local time and UTC, and ISO 8601 text are each compared
 * with worked values and with the ends of the range. Tests that depend on the current time or the
 * local offset first install a manual clock for their scope, so the machine's own clock and zone
 * play no part. Equality of dates looks at ticks alone, which is why the kind is checked on lines
 * of its own.
 */
#include "platform/runtime/date_time.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "platform/runtime/wall_clock.h"
#include "support/date_time_printing.h"

namespace platform {
namespace {

constexpr int64_t kTicksPerFraction = 1;  // one tick is the seventh fraction digit

TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }
// Both parts carry their own sign: HoursMinutes(-5, -30) is -05:30.
TimeSpan HoursMinutes(int h, int m) { return TimeSpan(h * kTicksPerHour + m * kTicksPerMinute); }

// ---- Calendar fields ----

struct KnownDate {
  int year, month, day;
  // Counted from midnight of 0001-01-01, which has the value 0.
  int64_t ticks;
  int dayOfYear;
  // 0 is Sunday and 6 is Saturday, so 2000-12-31, a Sunday, has 0.
  int dayOfWeek;
};

TEST(DateTimeCalendar, KnownDatesHaveTheirTicksDayOfYearAndWeekday) {
  // The rows for 1900-02-28 and 1900-03-01 lie 864000000000 ticks apart, which is exactly one day.
  // Around a leap day the gap would be two.
  const KnownDate cases[] = {
      {1, 1, 1, 0, 1, 1},
      {1900, 2, 28, 599316192000000000, 59, 3},
      {1900, 3, 1, 599317056000000000, 60, 4},  // 1900 is no leap year
      {1970, 1, 1, 621355968000000000, 1, 4},
      {2000, 2, 29, 630873792000000000, 60, 2},  // 2000 is one
      {2000, 12, 31, 631138176000000000, 366, 0},
      {2019, 1, 1, 636818976000000000, 1, 2},
      {2023, 12, 31, 638395776000000000, 365, 0},
      {2024, 12, 31, 638712000000000000, 366, 2},
      {2100, 3, 1, 662431392000000000, 60, 1},
      {9999, 12, 31, 3155378112000000000, 365, 5},
  };
  for (const KnownDate& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    // Ticks are built from the fields and fields are read from the given ticks, separately. Two
    // errors that cancel out in a round trip would still show.
    const DateTime built(c.year, c.month, c.day);
    EXPECT_EQ(built.Ticks(), c.ticks);
    const DateTime read = DateTime::FromTicks(c.ticks);
    EXPECT_EQ(read.Year(), c.year);
    EXPECT_EQ(read.Month(), c.month);
    EXPECT_EQ(read.Day(), c.day);
    EXPECT_EQ(read.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(read.DayOfWeek(), c.dayOfWeek);
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), kUnixEpochTicks);
}

// Walks every day of the range: each day's fields follow from the previous
// day's, and building the date from its fields gives back its ticks.
TEST(DateTimeCalendar, EveryDayFollowsThePreviousOne) {
  // The counters start at 0001-01-01, a Monday, and advance by themselves. They are never set from
  // the date under test.
  int year = 1, month = 1, day = 1, dayOfYear = 1, weekday = 1;
  // Whole days in the largest tick count, 3652058, so the loop makes 3652059 turns, one for each
  // day.
  const int64_t lastDay = DateTime::MaxValue().Ticks() / kTicksPerDay;
  for (int64_t n = 0; n <= lastDay; ++n) {
    // Taken at noon, so the fields must ignore the time of day, while the date built from the
    // counters must give midnight.
    const DateTime d = DateTime::FromTicks(n * kTicksPerDay + 12 * kTicksPerHour);
    // One plain comparison for over three million days, leaving the loop at the first wrong day.
    // Separate expectations could flood the output with errors that follow from one cause.
    if (d.Year() != year || d.Month() != month || d.Day() != day || d.DayOfYear() != dayOfYear ||
        d.DayOfWeek() != weekday || DateTime(year, month, day).Ticks() != n * kTicksPerDay) {
      FAIL() << "day " << n << ": got " << d.Year() << "-" << d.Month() << "-" << d.Day() << " doy " << d.DayOfYear()
             << " dow " << d.DayOfWeek() << ", expected " << year << "-" << month << "-" << day << " doy " << dayOfYear
             << " dow " << weekday;
    }
    weekday = (weekday + 1) % 7;
    ++dayOfYear;
    // The month lengths come from the class itself; the next test compares them with fixed
    // numbers.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        dayOfYear = 1;
        ++year;
      }
    }
  }
  // The step after 9999-12-31 carries the counters into year 10000, which shows that the walk went
  // through the last year to its end.
  EXPECT_EQ(year, 10000);
}

TEST(DateTimeCalendar, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  };
  // Years divisible by 100 are leap years only if 400 divides them too, hence 100 and 1900 against
  // 400 and 2000.
  for (const Case& c : {Case{1, false}, Case{4, true}, Case{100, false}, Case{400, true}, Case{1900, false},
                        Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{9999, false}}) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(DateTime::DaysInMonth(2023, month), lengths[month - 1]);

  // A year or month outside the calendar is an error by the caller, so it throws instead of giving
  // an answer.
  EXPECT_THROW(DateTime::IsLeapYear(0), ProgrammingError);
  EXPECT_THROW(DateTime::IsLeapYear(10000), ProgrammingError);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 0), ProgrammingError);
  EXPECT_THROW(DateTime::DaysInMonth(2024, 13), ProgrammingError);
}

TEST(DateTimeCalendar, TimeFieldsDateAndTimeOfDay) {
  const DateTime t(2024, 2, 29, 23, 59, 58, 987, DateTimeKind::Local);
  EXPECT_EQ(t.Hour(), 23);
  EXPECT_EQ(t.Minute(), 59);
  EXPECT_EQ(t.Second(), 58);
  EXPECT_EQ(t.Millisecond(), 987);
  EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));
  // The comparison above would pass with any kind, so that the kind survives the cut to midnight
  // needs its own check.
  EXPECT_EQ(t.Date().Kind(), DateTimeKind::Local);
  // 23:59:58 is 86398 seconds, to which the 987 milliseconds are added.
  EXPECT_EQ(t.TimeOfDay().Ticks(), ((23 * 60 + 59) * 60 + 58) * kTicksPerSecond + 987 * kTicksPerMillisecond);
}

TEST(DateTimeCalendar, DefaultIsMinValueUnspecified) {
  const DateTime d;
  EXPECT_EQ(d.Ticks(), 0);
  EXPECT_EQ(d.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(d, DateTime::MinValue());
  // The constructor stops at milliseconds. The 9999 ticks added to .999 lead to the last tick
  // before year 10000.
  EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
}

TEST(DateTimeCalendar, OutOfRangeFieldsThrow) {
  struct Fields {
    int year, month, day, hour, minute, second, millisecond;
  };
  // Each row has one field out of range while the others are valid, so no check can hide behind
  // another. Days are judged by their month: April 31 and February 29 of 2023 fail, though 31 and
  // 29 are days elsewhere.
  const Fields cases[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 0, 1, 0, 0, 0, 0},    {2024, 13, 1, 0, 0, 0, 0},
      {2024, 1, 0, 0, 0, 0, 0},  {2024, 1, 32, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0},   {2023, 2, 29, 0, 0, 0, 0},
      {2024, 2, 30, 0, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
      {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, -1, 0}, {2024, 1, 1, 0, 0, 0, 1000},
  };
  for (const Fields& f : cases) {
    EXPECT_THROW(DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond), ProgrammingError)
        << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute << ":" << f.second << "."
        << f.millisecond;
  }
  EXPECT_THROW(DateTime::FromTicks(-1), ProgrammingError);
  EXPECT_THROW(DateTime::FromTicks(DateTime::kMaxTicks + 1), ProgrammingError);
}

// ---- Arithmetic ----

TEST(DateTimeArithmetic, AddMonthsAndYearsClampTheDayAndKeepTimeAndKind) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // The day is cut to the length of the target month: 15 months after 2024-11-30 is February 2026,
  // hence the 28th. The last row spans the whole range, 9998 years of 12 months plus 11 more,
  // which is 119987.
  const Case cases[] = {
      {DateTime(2024, 1, 31, 10, 20, 30), 1, DateTime(2024, 2, 29, 10, 20, 30)},
      {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
      {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
      {DateTime(2024, 5, 31), 1, DateTime(2024, 6, 30)},
      {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
      {DateTime(2024, 1, 15), -1, DateTime(2023, 12, 15)},
      {DateTime(2024, 1, 15), -12, DateTime(2023, 1, 15)},
      {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
      {DateTime(2024, 11, 30), 15, DateTime(2026, 2, 28)},
      {DateTime(1, 1, 1), 119'987, DateTime(9999, 12, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from.ToIso8601() + " + " + std::to_string(c.months) + " months");
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected);
  }
  const DateTime local(2024, 1, 31, 0, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(local.AddMonths(1).Kind(), DateTimeKind::Local);

  // A leap day falls back to the 28th in a common year and stays the 29th when the target is a
  // leap year too, as 2028 and 1924 are.
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(-100), DateTime(1924, 2, 29));

  // Only the day is clamped. A result outside the years 1 to 9999 throws.
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ProgrammingError);
  EXPECT_THROW(DateTime(1, 1, 1).AddMonths(-1), ProgrammingError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddMonths(120'001), ProgrammingError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddYears(8000), ProgrammingError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddYears(-10'001), ProgrammingError);
}

TEST(DateTimeArithmetic, FractionalAdditionsRoundToTheMillisecond) {
  const DateTime start(2024, 6, 1);
  struct Case {
    DateTime actual;
    int64_t expectedTicks;
  };
  // Amounts are rounded to whole milliseconds, with halves going away from zero: 0.0005 s is half
  // a millisecond and gives 1, -0.0005 s gives -1, and 0.0004 s gives 0. AddTicks takes a whole
  // count and is not rounded.
  const Case cases[] = {
      {start.AddSeconds(0.3), 300 * kTicksPerMillisecond},
      {start.AddSeconds(0.0004), 0},
      {start.AddSeconds(0.0005), kTicksPerMillisecond},
      {start.AddSeconds(-0.0005), -kTicksPerMillisecond},
      {start.AddMilliseconds(1.49), kTicksPerMillisecond},
      {start.AddMinutes(1.5), 90 * kTicksPerSecond},
      {start.AddHours(-0.25), -15 * kTicksPerMinute},
      {start.AddDays(1.5), 36 * kTicksPerHour},
      {start.AddTicks(7), 7},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual.Ticks() - start.Ticks(), c.expectedTicks);
}

TEST(DateTimeArithmetic, AdditionsCrossMonthAndYearEnds) {
  EXPECT_EQ(DateTime(2019, 12, 31, 23, 30).AddHours(1), DateTime(2020, 1, 1, 0, 30));
  // The same step from February 28 lands on the 29th in 2024 and on March 1 in 2023.
  EXPECT_EQ(DateTime(2024, 2, 28, 12).AddDays(1), DateTime(2024, 2, 29, 12));
  EXPECT_EQ(DateTime(2023, 2, 28, 12).AddDays(1), DateTime(2023, 3, 1, 12));
  EXPECT_EQ(DateTime(2024, 3, 1).AddSeconds(-1), DateTime(2024, 2, 29, 23, 59, 59));
}

TEST(DateTimeArithmetic, AdditionsBeyondTheRangeThrow) {
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ProgrammingError);
  EXPECT_THROW(DateTime::MinValue().AddTicks(-1), ProgrammingError);
  // The extreme amounts would overflow a 64-bit sum or its check if they were handled carelessly;
  // they must end in the same error as a single tick too many.
  EXPECT_THROW(DateTime::MinValue().AddTicks(std::numeric_limits<int64_t>::min()), ProgrammingError);
  EXPECT_THROW(DateTime::MaxValue().AddTicks(std::numeric_limits<int64_t>::max()), ProgrammingError);
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), ProgrammingError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddSeconds(std::nan("")), ProgrammingError);
  EXPECT_THROW(DateTime(2024, 1, 1).AddDays(1e300), ProgrammingError);
  // The smallest span cannot be negated, so subtraction must not be done by adding the negated
  // span unchecked.
  EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan(std::numeric_limits<int64_t>::min()), ProgrammingError);
  // The largest step that is allowed goes from one end of the range to the other.
  EXPECT_EQ(DateTime::MinValue().AddTicks(DateTime::kMaxTicks), DateTime::MaxValue());
}

TEST(DateTimeArithmetic, DifferencesAndSpansBetweenDates) {
  const DateTime a(2024, 2, 28, 22, 0, 0);
  const DateTime b(2024, 3, 1, 1, 30, 0);
  const TimeSpan span = b - a;
  // Two hours to midnight, the whole of February 29 and one and a half hours make 27.5. Without
  // the leap day it would be 3.5.
  EXPECT_DOUBLE_EQ(span.TotalHours(), 27.5);
  EXPECT_EQ(a + span, b);
  EXPECT_EQ(b - span, a);
  EXPECT_EQ((a - b).Ticks(), -span.Ticks());
  DateTime moved = a;
  moved += Hours(2);
  EXPECT_EQ(moved, DateTime(2024, 2, 29));
  moved -= Hours(2);
  EXPECT_EQ(moved, a);
}

TEST(DateTimeArithmetic, ComparisonsLookAtTicksOnly) {
  const DateTime local(2024, 1, 1, 8, 0, 0, 0, DateTimeKind::Local);
  const DateTime utc(2024, 1, 1, 8, 0, 0, 0, DateTimeKind::Utc);
  // The same clock reading counts as equal even though the kinds differ; no conversion takes place
  // before comparing.
  EXPECT_EQ(local, utc);
  EXPECT_LT(local, utc.AddTicks(1));
  EXPECT_GT(local.AddTicks(1), utc);
  EXPECT_NE(local, utc.AddTicks(1));
}

// ---- TimeSpan ----

TEST(TimeSpan, FactoriesRoundToTheMillisecondAndTotalsConvertBack) {
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  // Half a millisecond becomes a whole one, and in the next line minus a half becomes minus one,
  // as in the additions to dates.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -kTicksPerMillisecond);
  EXPECT_EQ(TimeSpan::FromMinutes(2).Ticks(), 2 * kTicksPerMinute);
  EXPECT_EQ(TimeSpan::FromHours(8).Ticks(), 8 * kTicksPerHour);
  EXPECT_EQ(TimeSpan::FromDays(0.5).Ticks(), 12 * kTicksPerHour);

  // 36 hours and 90 milliseconds, so each total is the plain figure for 36 hours plus 0.09 seconds
  // in its own unit. For minutes that is 2160 + 0.09 / 60.
  const TimeSpan t(36 * kTicksPerHour + 90 * kTicksPerMillisecond);
  EXPECT_DOUBLE_EQ(t.TotalDays(), 1.5 + 0.09 / 86400);
  EXPECT_DOUBLE_EQ(t.TotalHours(), 36 + 0.09 / 3600);
  EXPECT_DOUBLE_EQ(t.TotalMinutes(), 2160 + 0.09 / 60);
  EXPECT_DOUBLE_EQ(t.TotalSeconds(), 129600.09);
  EXPECT_DOUBLE_EQ(t.TotalMilliseconds(), 129600090);

  EXPECT_THROW(TimeSpan::FromHours(std::nan("")), ProgrammingError);
  // 1e20 days is far beyond what 64-bit ticks can hold, so the conversion must be refused before
  // it is made.
  EXPECT_THROW(TimeSpan::FromDays(1e20), ProgrammingError);
}

TEST(TimeSpan, ComponentsCarryTheSignOfTheSpan) {
  // 1 day, 07:05:09.250 and 3 ticks. The 3 ticks are less than a millisecond and appear in no
  // component.
  const TimeSpan positive(((((1LL * 24 + 7) * 60 + 5) * 60 + 9) * 1000 + 250) * kTicksPerMillisecond + 3);
  const TimeSpan negative = -positive;
  struct Case {
    TimeSpan span;
    int days, hours, minutes, seconds, milliseconds;
  };
  // The parts of the negative span are cut toward zero, so it gives -1 day and -7 hours. Rounding
  // down would give -2 days and a positive rest.
  for (const Case& c : {Case{positive, 1, 7, 5, 9, 250}, Case{negative, -1, -7, -5, -9, -250}}) {
    EXPECT_EQ(c.span.Days(), c.days);
    EXPECT_EQ(c.span.Hours(), c.hours);
    EXPECT_EQ(c.span.Minutes(), c.minutes);
    EXPECT_EQ(c.span.Seconds(), c.seconds);
    EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
  }
}

TEST(TimeSpan, ArithmeticAndOverflow) {
  const TimeSpan a = TimeSpan::FromSeconds(10);
  const TimeSpan b = TimeSpan::FromSeconds(4);
  EXPECT_EQ(a + b, TimeSpan::FromSeconds(14));
  EXPECT_EQ(a - b, TimeSpan::FromSeconds(6));
  EXPECT_EQ(-a, TimeSpan::FromSeconds(-10));
  EXPECT_LT(b, a);
  EXPECT_GE(a, a);
  TimeSpan sum = a;
  sum += b;
  sum -= a;
  EXPECT_EQ(sum, b);

  const TimeSpan max(std::numeric_limits<int64_t>::max());
  const TimeSpan min(std::numeric_limits<int64_t>::min());
  EXPECT_THROW(max + TimeSpan(1), ProgrammingError);
  EXPECT_THROW(min - TimeSpan(1), ProgrammingError);
  // The smallest 64-bit value has no positive counterpart, since its magnitude is one more than
  // the largest value.
  EXPECT_THROW(-min, ProgrammingError);
}

// ---- Current time and local conversions ----

TEST(DateTimeNow, FollowsTheInstalledClock) {
  // The clock is given its local time and its offset, so 08:00 at +08:00 means midnight in UTC.
  ManualWallClock clock(DateTime(2024, 3, 10, 8, 0, 0), Hours(8));
  // Declared after the clock, so it is destroyed first and the clock outlives its own
  // installation.
  ScopedWallClock installed(clock);

  EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 10, 8, 0, 0));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 0, 0, 0));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 10));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);

  // 990 minutes after 08:00 is 00:30 of the next day, so the date of Today must change as well.
  clock.Advance(TimeSpan::FromMinutes(16 * 60 + 30));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 11, 0, 30, 0));
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 11));

  // A new offset keeps the instant and moves only the local reading: UTC stays at 16:30 on March
  // 10, and 5 hours 30 less is 11:00.
  clock.SetUtcOffset(HoursMinutes(-5, -30));
  EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 10, 11, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 10, 16, 30, 0));
}

TEST(DateTimeNow, ConversionsUseTheClocksOffsetAndClampAtTheRangeEnds) {
  ManualWallClock clock(DateTime(2024, 1, 1), HoursMinutes(-5, -30));
  ScopedWallClock installed(clock);

  const DateTime local(2024, 7, 1, 12, 0, 0, 0, DateTimeKind::Local);
  // UTC is local time minus the offset, so 12:00 at -05:30 becomes 17:30.
  const DateTime utc = local.ToUniversalTime();
  EXPECT_EQ(utc, DateTime(2024, 7, 1, 17, 30, 0));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  // A value that already has the target kind is returned unchanged; the offset must not be applied
  // twice.
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime(), local);
  EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToLocalTime(), local);

  // Unspecified is local wall time to ToUniversalTime and UTC to ToLocalTime.
  const DateTime unspecified(2024, 7, 1, 12, 0, 0);
  EXPECT_EQ(unspecified.ToUniversalTime(), DateTime(2024, 7, 1, 17, 30, 0));
  EXPECT_EQ(unspecified.ToLocalTime(), DateTime(2024, 7, 1, 6, 30, 0));

  // At -05:30 these two conversions would leave the range, one below its start and one above its
  // end, and stop at the end instead of throwing. With +08:00 below, the opposite two would do so.
  EXPECT_EQ(DateTime::MinValue().ToLocalTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().ToUniversalTime(), DateTime::MaxValue());
  clock.SetUtcOffset(Hours(8));
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

// ---- ISO 8601 text ----

struct IsoCase {
  DateTime value;
  // Matters only for the local rows, whose text carries the offset of the clock.
  TimeSpan clockOffset;
  const char* text;
};

TEST(DateTimeIso8601, WritesAndReadsBackEveryForm) {
  const DateTime noon(2024, 7, 1, 12, 34, 56);
  // Changes the kind and leaves the ticks alone, so the same reading can be written in all three
  // forms.
  const auto local = [](DateTime d) { return DateTime::SpecifyKind(d, DateTimeKind::Local); };
  const auto utc = [](DateTime d) { return DateTime::SpecifyKind(d, DateTimeKind::Utc); };
  // The kind decides the ending: nothing for unspecified, "Z" for UTC and the offset for local.
  // Zeros at the end of the fraction are dropped while those in front stay, so 5 milliseconds are
  // written as .005 and a whole second has no fraction.
  const IsoCase cases[] = {
      {DateTime(2019, 1, 1), Hours(8), "2019-01-01T00:00:00"},
      {DateTime::MinValue(), Hours(8), "0001-01-01T00:00:00"},
      {DateTime::MaxValue(), Hours(0), "9999-12-31T23:59:59.9999999"},
      {noon.AddTicks(1'000'000), Hours(0), "2024-07-01T12:34:56.1"},
      {noon.AddTicks(1'200'000), Hours(0), "2024-07-01T12:34:56.12"},
      {noon.AddTicks(1'230'000), Hours(0), "2024-07-01T12:34:56.123"},
      {noon.AddTicks(1'234'000), Hours(0), "2024-07-01T12:34:56.1234"},
      {noon.AddTicks(1'234'500), Hours(0), "2024-07-01T12:34:56.12345"},
      {noon.AddTicks(1'234'560), Hours(0), "2024-07-01T12:34:56.123456"},
      {noon.AddTicks(1'234'567), Hours(0), "2024-07-01T12:34:56.1234567"},
      {noon.AddTicks(kTicksPerFraction), Hours(0), "2024-07-01T12:34:56.0000001"},
      {noon.AddTicks(5 * kTicksPerMillisecond), Hours(0), "2024-07-01T12:34:56.005"},
      {local(noon), Hours(8), "2024-07-01T12:34:56+08:00"},
      {local(noon), Hours(0), "2024-07-01T12:34:56+00:00"},
      {local(noon), Hours(-5), "2024-07-01T12:34:56-05:00"},
      {local(noon), HoursMinutes(-5, -30), "2024-07-01T12:34:56-05:30"},
      {local(noon), HoursMinutes(5, 45), "2024-07-01T12:34:56+05:45"},
      {local(noon.AddTicks(2'500'000)), HoursMinutes(9, 30), "2024-07-01T12:34:56.25+09:30"},
      {local(DateTime(2019, 12, 31, 23, 59, 59)), Hours(14), "2019-12-31T23:59:59+14:00"},
      {utc(noon), Hours(8), "2024-07-01T12:34:56Z"},
      {utc(noon.AddTicks(5'000'000)), Hours(8), "2024-07-01T12:34:56.5Z"},
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The same offset holds for writing and reading, so a local time comes back with the ticks it
    // started from.
    ManualWallClock clock(c.clockOffset);
    ScopedWallClock installed(clock);
    EXPECT_EQ(c.value.ToIso8601(), c.text);
    const std::optional<DateTime> read = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Ticks(), c.value.Ticks());
    EXPECT_EQ(read->Kind(), c.value.Kind());
  }
}

TEST(DateTimeIso8601, AnOffsetIsConvertedToTheClocksLocalTime) {
  struct Case {
    const char* text;
    TimeSpan clockOffset;
    DateTime local;
  };
  // The text's own offset is taken off and the clock's is added: 20:00 at -05:30 is 01:30 UTC on
  // the next day, and 09:30 at +08:00. In the row before the range, clamping the UTC instant first
  // would give 08:00 instead of midnight.
  const Case cases[] = {
      {"2024-07-01T12:00:00+02:00", Hours(8), DateTime(2024, 7, 1, 18, 0, 0)},
      {"2024-07-01T20:00:00-05:30", Hours(8), DateTime(2024, 7, 2, 9, 30, 0)},
      {"2024-01-01T03:00:00+08:00", Hours(-5), DateTime(2023, 12, 31, 14, 0, 0)},
      {"2024-07-01T12:00:00.5+00:00", Hours(1), DateTime(2024, 7, 1, 13, 0, 0, 500)},
      // The instant lies before the range but its local time does not.
      {"0001-01-01T00:00:00+08:00", Hours(8), DateTime::MinValue()},
      // Instants whose local time lies beyond the range are clamped.
      {"0001-01-01T00:00:00+08:00", Hours(0), DateTime::MinValue()},
      {"9999-12-31T23:00:00-05:00", Hours(8), DateTime::MaxValue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ManualWallClock clock(c.clockOffset);
    ScopedWallClock installed(clock);
    const std::optional<DateTime> read = DateTime::ParseIso8601(c.text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.local);
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
  }
}

TEST(DateTimeIso8601, MalformedOrOutOfRangeTextIsRejected) {
  // The form is strict: fixed digit counts, a capital T, an offset with a colon, and one to seven
  // fraction digits after a point. Offsets end at 14:00, so +14:01 is refused, and neither
  // 24:00:00 nor a second 60 is taken.
  const char* cases[] = {
      "",
      "2024-07-01",
      "2024-07-01T12:00",
      "2024-07-01 12:00:00",
      "2024-07-01t12:00:00",
      " 2024-07-01T12:00:00",
      "2024-07-01T12:00:00 ",
      "+2024-07-01T12:00:00",
      "24-07-01T12:00:00",
      "2024-7-01T12:00:00",
      "2024-07-1T12:00:00",
      "2024/07/01T12:00:00",
      "2024-07-01T12:00:0a",
      "2024-07-01T12:00:00.",
      "2024-07-01T12:00:00.12345678",
      "2024-07-01T12:00:00.1x",
      "2024-07-01T12:00:00z",
      "2024-07-01T12:00:00ZZ",
      "2024-07-01T12:00:00Z+08:00",
      "2024-07-01T12:00:00+08",
      "2024-07-01T12:00:00+0800",
      "2024-07-01T12:00:00+8:00",
      "2024-07-01T12:00:00+08:00:00",
      "2024-07-01T12:00:00 +08:00",
      "2024-07-01T12:00:00+14:01",
      "2024-07-01T12:00:00-15:00",
      "2024-07-01T12:00:00+08:60",
      "0000-01-01T00:00:00",
      "2024-00-01T00:00:00",
      "2024-13-01T00:00:00",
      "2024-01-00T00:00:00",
      "2024-01-32T00:00:00",
      "2023-02-29T00:00:00",
      "2024-02-30T00:00:00",
      "2024-04-31T00:00:00",
      "2024-01-01T24:00:00",
      "2024-01-01T23:60:00",
      "2024-01-01T23:59:60",
  };
  ManualWallClock clock(Hours(8));
  ScopedWallClock installed(clock);
  // Bad text gives an empty optional and no exception, unlike bad fields passed to the
  // constructor.
  for (const char* text : cases) EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace platform
