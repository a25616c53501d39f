/*
 * Does date and duration arithmetic on 64-bit tick counts. Validated calendar fields become ticks
 * through DateToTicks, and Parts splits ticks back into fields. Additions of a fixed length end in
 * AddTicks, while months and years go through the fields and back. Results out of range throw,
 * except in the two time zone conversions, which clamp. The wall clock is consulted only for the
 * current time and for zone offsets.
 */
#include "platform/runtime/date_time.h"

#include <cmath>
#include <string>

#include "platform/runtime/failure.h"
#include "platform/runtime/wall_clock.h"

namespace platform {
namespace {

// Leap days make the blocks uneven: 400 years hold 97 of them, 100 years 24 and 4 years 1. The
// fourth century of a 400-year cycle is therefore one day longer than kDaysPer100Years, and the
// last 100-year remainder needs care in Parts.
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;
constexpr int kDaysPerYear = 365;

// Days before each month, for common and leap years.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// In both tables entry m - 1 is the number of days before month m. The thirteenth entry is the
// length of the year, which lets December be handled like any other month.
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Milliseconds from MinValue to 10000-01-01: any addition of more overflows.
constexpr double kMaxMilliseconds = 315'537'897'600'000.0;

[[noreturn]] void Fail(const std::string& what) { throw ProgrammingError(what); }

bool LeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int* DaysToMonth(int year) { return LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

void CheckYear(int year) {
  if (year < 1 || year > 9999) Fail("DateTime: year " + std::to_string(year) + " outside 1-9999");
}

// Expects checked fields, since month indexes the table directly. For 1970-01-01, before is 1969,
// so the days are 718685 + 492 - 19 + 4 = 719162, and times kTicksPerDay that equals
// kUnixEpochTicks.
int64_t DateToTicks(int year, int month, int day) {
  const int64_t before = year - 1;
  const int64_t days = before * 365 + before / 4 - before / 100 + before / 400 + DaysToMonth(year)[month - 1] + day - 1;
  return days * kTicksPerDay;
}

int64_t Clamp(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

// Milliseconds of value * scale, rounded halves away from zero.
int64_t RoundedMilliseconds(double value, double scale, const char* what) {
  // The cast below truncates toward zero, so half a unit is added in the direction of the sign
  // first: 2.5 becomes 3.0 and gives 3, -2.5 becomes -3.0 and gives -3.
  const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  // Written as a negated range test so that NaN, for which every comparison is false, fails too.
  // It must precede the cast, which is undefined for values that do not fit. Within the limit, the
  // callers' multiplication by kTicksPerMillisecond cannot overflow.
  if (!(millis > -kMaxMilliseconds && millis < kMaxMilliseconds)) {
    Fail(std::string(what) + ": " + std::to_string(value) + " out of range");
  }
  return static_cast<int64_t>(millis);
}

TimeSpan SpanOf(double value, double scale) {
  // The tick limit of a span is far above any date range, but a double of
  // more than about 2.9e10 years still overflows it.
  constexpr double kMaxSpanMilliseconds = 922'337'203'685'477.0;
  const double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
  // The limit is INT64_MAX / kTicksPerMillisecond rounded down, so the product below still fits.
  // NaN is refused here as well.
  if (!(millis > -kMaxSpanMilliseconds && millis < kMaxSpanMilliseconds)) {
    Fail("TimeSpan: " + std::to_string(value) + " out of range");
  }
  return TimeSpan(static_cast<int64_t>(millis) * kTicksPerMillisecond);
}

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanOf(value, 1.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanOf(value, 1'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanOf(value, 60'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return SpanOf(value, 3'600'000.0); }
TimeSpan TimeSpan::FromDays(double value) { return SpanOf(value, 86'400'000.0); }

// A double holds integers exactly only up to 2^53, about 28.5 years of ticks; longer spans may
// lose their last ticks in these conversions.
double TimeSpan::TotalMilliseconds() const {
  return static_cast<double>(ticks_) / static_cast<double>(kTicksPerMillisecond);
}
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / static_cast<double>(kTicksPerSecond); }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / static_cast<double>(kTicksPerMinute); }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / static_cast<double>(kTicksPerHour); }
double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / static_cast<double>(kTicksPerDay); }

TimeSpan TimeSpan::operator-() const {
  // INT64_MIN has no positive counterpart, so negating it would be undefined.
  if (ticks_ == INT64_MIN) Fail("TimeSpan: negation overflows");
  return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  int64_t sum = 0;
  // The builtin reports overflow instead of running into undefined signed arithmetic.
  if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) Fail("TimeSpan: addition overflows");
  return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
    Fail("TimeSpan: subtraction overflows");
  }
  return TimeSpan(difference);
}

// ---- DateTime: construction ----

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  CheckYear(year);
  if (month < 1 || month > 12) Fail("DateTime: month " + std::to_string(month) + " outside 1-12");
  // The day can be checked only now, because its upper limit depends on a valid year and month.
  const int monthDays = DaysInMonth(year, month);
  if (day < 1 || day > monthDays) {
    Fail("DateTime: day " + std::to_string(day) + " outside 1-" + std::to_string(monthDays));
  }
  if (hour < 0 || hour > 23) Fail("DateTime: hour " + std::to_string(hour) + " outside 0-23");
  if (minute < 0 || minute > 59) Fail("DateTime: minute " + std::to_string(minute) + " outside 0-59");
  if (second < 0 || second > 59) Fail("DateTime: second " + std::to_string(second) + " outside 0-59");
  if (millisecond < 0 || millisecond > 999) {
    Fail("DateTime: millisecond " + std::to_string(millisecond) + " outside 0-999");
  }
  // The tick constants are int64_t, so each product is computed in 64 bits; 23 hours alone are
  // 828'000'000'000 ticks, far beyond an int.
  ticks_ = DateToTicks(year, month, day) + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
           millisecond * kTicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kMaxTicks) Fail("DateTime: ticks " + std::to_string(ticks) + " out of range");
  return DateTime(ticks, kind);
}

// Only the label changes; the ticks stay, unlike in ToLocalTime and ToUniversalTime.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind); }

DateTime DateTime::UtcNow() { return FromTicks(WallClock::Current().UtcTicks(), DateTimeKind::Utc); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
  CheckYear(year);
  return LeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
  CheckYear(year);
  if (month < 1 || month > 12) Fail("DateTime: month " + std::to_string(month) + " outside 1-12");
  const int* days = DaysToMonth(year);
  // February 2024 gives 60 - 31 = 29.
  return days[month] - days[month - 1];
}

// ---- DateTime: fields ----

DateTime::DateParts DateTime::Parts() const {
  // Whole days since 0001-01-01, at most 3'652'058, so an int is enough.
  int n = static_cast<int>(ticks_ / kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  // Day 146'096, which is 0400-12-31, shows both corrections: 146'096 / 36'524 is 4 and is cut to
  // 3, leaving 36'524. That holds 24 four-year blocks and leaves 1'460, whose quotient 4 is again
  // cut to 3, leaving 365. The year is 300 + 96 + 3 + 1 = 400 and the day of the year 366.
  int y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / kDaysPerYear;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * kDaysPerYear;

  DateParts parts{};
  parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  parts.dayOfYear = n + 1;
  const int* days = DaysToMonth(parts.year);
  // n is smaller than the year's length, the table's last entry, so the search stops at month 12
  // at the latest.
  int month = 1;
  while (n >= days[month]) ++month;
  parts.month = month;
  parts.day = n - days[month - 1] + 1;
  return parts;
}

// Each of these repeats the whole split.
int DateTime::Year() const { return Parts().year; }
int DateTime::Month() const { return Parts().month; }
int DateTime::Day() const { return Parts().day; }
int DateTime::DayOfYear() const { return Parts().dayOfYear; }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
// Ticks are never negative in a DateTime, so the remainders in these four are not either.
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

// ---- DateTime: arithmetic ----

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Both operands are bounded by the date range plus an int64, so test
  // against the limits before adding to stay clear of overflow.
  if (ticks > kMaxTicks - ticks_ || ticks < -ticks_) {
    Fail("DateTime: adding " + std::to_string(ticks) + " ticks leaves the date range");
  }
  // ticks_ lies in 0 to kMaxTicks, so neither difference in the test can overflow, and the sum
  // stays in that range.
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(RoundedMilliseconds(value, 1.0, "DateTime::AddMilliseconds") * kTicksPerMillisecond);
}
// Amounts under half a millisecond vanish: 0.0004 seconds gives 0.4 + 0.5 = 0.9, truncated to 0.
// Use AddTicks for finer steps.
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(RoundedMilliseconds(value, 1'000.0, "DateTime::AddSeconds") * kTicksPerMillisecond);
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(RoundedMilliseconds(value, 60'000.0, "DateTime::AddMinutes") * kTicksPerMillisecond);
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(RoundedMilliseconds(value, 3'600'000.0, "DateTime::AddHours") * kTicksPerMillisecond);
}
// A day is a fixed 24 hours added to the stored fields; no zone offset is looked up, even for
// Local values.
DateTime DateTime::AddDays(double value) const {
  return AddTicks(RoundedMilliseconds(value, 86'400'000.0, "DateTime::AddDays") * kTicksPerMillisecond);
}

DateTime DateTime::AddMonths(int months) const {
  if (months < -120'000 || months > 120'000) {
    Fail("DateTime::AddMonths: " + std::to_string(months) + " months out of range");
  }
  const DateParts parts = Parts();
  // Months counted from January of year 0, so that division floors.
  const int64_t index = static_cast<int64_t>(parts.year) * 12 + (parts.month - 1) + months;
  // 15 December 2023 plus 1 month has index 24'276 + 11 + 1 = 24'288, which gives year 2024 and
  // remainder 0, January.
  const int64_t year = index / 12;
  const int month = static_cast<int>(index % 12) + 1;
  // This must come before month is used: a negative index can make month less than 1, but its year
  // is then 0 or below and is refused here.
  if (year < 1 || year > 9999) {
    Fail("DateTime::AddMonths: adding " + std::to_string(months) + " months leaves the date range");
  }
  const int y = static_cast<int>(year);
  const int monthDays = DaysInMonth(y, month);
  // The shortened day is not remembered: 31 January 2023 plus 1 month is 28 February, and minus 1
  // month again is 28 January.
  const int day = parts.day > monthDays ? monthDays : parts.day;
  return DateTime(DateToTicks(y, month, day) + ticks_ % kTicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
  // Bounding years first keeps years * 12 from overflowing and within the limit of AddMonths.
  if (years < -10'000 || years > 10'000) {
    Fail("DateTime::AddYears: " + std::to_string(years) + " years out of range");
  }
  return AddMonths(years * 12);
}

DateTime DateTime::Subtract(TimeSpan span) const {
  // Checked before the negation, which would overflow for this one value.
  if (span.Ticks() == INT64_MIN) Fail("DateTime: subtracting the span leaves the date range");
  return AddTicks(-span.Ticks());
}

// ---- DateTime: time zones ----

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset is looked up by wall time here, but by UTC ticks in ToLocalTime. At +08:00, 12:00
  // local becomes 04:00 UTC.
  const int64_t offset = WallClock::Current().LocalOffsetTicks(ticks_);
  return DateTime(Clamp(ticks_ - offset), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  const int64_t offset = WallClock::Current().UtcOffsetTicks(ticks_);
  // Near the ends of the range clamping loses part of the offset, so converting back need not
  // restore the value.
  return DateTime(Clamp(ticks_ + offset), DateTimeKind::Local);
}

}  // namespace platform
