#pragma once
// Calendar time: durations (TimeSpan) and points in time (DateTime).
//
// Both count ticks of 100 ns. A DateTime counts from 0001-01-01T00:00:00 in
// the proleptic Gregorian calendar up to 9999-12-31T23:59:59.9999999 and
// carries a kind telling whether its fields are local wall time, UTC or
// unspecified. Comparisons look at the ticks only, never at the kind, so a
// local and a UTC value with equal fields compare equal. Local time is
// derived from the installed WallClock (platform/runtime/wall_clock.h).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Ticks of 1970-01-01T00:00:00, the Unix epoch.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  // Rounded to the nearest millisecond, halves away from zero; NaN and
  // values beyond the tick range throw ProgrammingError.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return ticks_; }

  // Components; each carries the sign of the whole span.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  // The whole span in one unit, with fraction.
  double TotalMilliseconds() const;
  double TotalSeconds() const;
  double TotalMinutes() const;
  double TotalHours() const;
  double TotalDays() const;

  // Overflow of the tick count throws ProgrammingError.
  TimeSpan operator-() const;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

 private:
  int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Local, Utc };

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // 0001-01-01T00:00:00, unspecified kind.
  constexpr DateTime() = default;

  // Throws ProgrammingError when a field is out of range (year 1-9999,
  // a day that the month does not have, hour 0-23 ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // Throws ProgrammingError when ticks lie outside MinValue ... MaxValue.
  static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime SpecifyKind(DateTime value, DateTimeKind kind);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }

  // From WallClock::Current().
  static DateTime Now();     // local wall time, kind Local
  static DateTime UtcNow();  // kind Utc
  static DateTime Today();   // midnight of Now(), kind Local

  static bool IsLeapYear(int year);             // throws outside 1-9999
  static int DaysInMonth(int year, int month);  // throws outside 1-9999 / 1-12

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;  // 1 = 1 January
  int DayOfWeek() const;  // 0 = Sunday ... 6 = Saturday
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;

  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;

  // Every addition throws ProgrammingError when the result leaves the range.
  // The double forms round to the nearest millisecond, halves away from zero.
  DateTime AddTicks(int64_t ticks) const;
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Keep the time of day; a day the target month lacks becomes its last day
  // (31 January + 1 month = 28 or 29 February).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime Subtract(TimeSpan span) const;

  // Utc values stay; Local and Unspecified are taken as local wall time.
  // Results beyond the range are clamped to MinValue / MaxValue.
  DateTime ToUniversalTime() const;
  // Local values stay; Utc and Unspecified are taken as UTC.
  DateTime ToLocalTime() const;

  // yyyy-MM-ddTHH:mm:ss, then "." and 1-7 fraction digits (trailing zeros
  // dropped) when the fraction is not zero, then the UTC offset of the
  // instant ("+08:00", "-05:30") for Local, "Z" for Utc, nothing for
  // Unspecified.
  std::string ToIso8601() const;

  // Reads the forms ToIso8601 writes. A value with an offset becomes the
  // local wall time of that instant (kind Local); "Z" gives Utc; none gives
  // Unspecified. Malformed text or out-of-range fields give nothing.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  struct DateParts {
    int year;
    int month;
    int day;
    int dayOfYear;
  };
  DateParts Parts() const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
