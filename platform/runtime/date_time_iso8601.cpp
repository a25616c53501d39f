// ISO 8601 text of DateTime, in the forms the save file holds.

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/date_time.h"
#include "platform/runtime/wall_clock.h"

namespace platform {
namespace {

// Both directions treat a fraction as a count of ticks with leading zeros, so seven digits fit
// only while kTicksPerSecond is 10,000,000.
constexpr int kMaxFractionDigits = 7;
constexpr int64_t kMaxOffsetTicks = 14 * kTicksPerHour;

void AppendOffset(std::string& text, int64_t offsetTicks) {
  const char sign = offsetTicks < 0 ? '-' : '+';
  // The sign is split off first, since -30 minutes would otherwise print its hour as plain 00 and
  // lose the minus. For -210 minutes this gives 3 and 30, so "-03:30".
  const int64_t minutes = std::llabs(offsetTicks) / kTicksPerMinute;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", sign, static_cast<int>(minutes / 60),
                static_cast<int>(minutes % 60));
  text += buffer;
}

// Reads exactly `count` decimal digits at `pos`.
bool ReadDigits(std::string_view text, size_t pos, int count, int& value) {
  // The length is checked before any character is read, so callers may pass a position near or
  // past the end. After a false return `value` may hold a partial number.
  if (pos + count > text.size()) return false;
  value = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

int64_t Clamp(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

bool Expect(std::string_view text, size_t pos, char c) { return pos < text.size() && text[pos] == c; }

}  // namespace

std::string DateTime::ToIso8601() const {
  const DateParts parts = Parts();
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", parts.year, parts.month, parts.day, Hour(),
                Minute(), Second());
  std::string text = buffer;

  // Trailing zeros are dropped while the width shrinks with them, which keeps the leading zeros
  // right: 500,000 ticks become 5 with two digits left, printed as ".05".
  int64_t fraction = ticks_ % kTicksPerSecond;
  if (fraction != 0) {
    int digits = kMaxFractionDigits;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    std::snprintf(buffer, sizeof buffer, ".%0*lld", digits, static_cast<long long>(fraction));
    text += buffer;
  }

  switch (kind_) {
    // The offset is looked up for this value's own local time, so the text carries the one in
    // force then, not today's.
    case DateTimeKind::Local: AppendOffset(text, WallClock::Current().LocalOffsetTicks(ticks_)); break;
    case DateTimeKind::Utc: text += 'Z'; break;
    case DateTimeKind::Unspecified: break;
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(text, 0, 4, year) || !Expect(text, 4, '-') || !ReadDigits(text, 5, 2, month) ||
      !Expect(text, 7, '-') || !ReadDigits(text, 8, 2, day) || !Expect(text, 10, 'T') ||
      !ReadDigits(text, 11, 2, hour) || !Expect(text, 13, ':') || !ReadDigits(text, 14, 2, minute) ||
      !Expect(text, 16, ':') || !ReadDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  // Month and year are checked before DaysInMonth uses them, and all parts before the constructor
  // does. 2023-02-29, 24:00:00 and a leap second of 60 are refused.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks();

  // The fixed part "YYYY-MM-DDTHH:MM:SS" is 19 characters long.
  size_t pos = 19;
  if (Expect(text, pos, '.')) {
    ++pos;
    int64_t fraction = 0;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // An eighth digit is refused, not rounded, which also keeps `fraction` far from overflow.
      if (++digits > kMaxFractionDigits) return std::nullopt;
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales a short fraction up to ticks: ".25" reads as 25 with two digits, and five more zeros
    // make 2,500,000.
    for (int i = digits; i < kMaxFractionDigits; ++i) fraction *= 10;
    ticks += fraction;
  }

  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (text[pos] == 'Z') {
    if (pos + 1 != text.size()) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }

  // The end of the text was handled above, so there is a character here to read.
  const char sign = text[pos];
  int offsetHours = 0, offsetMinutes = 0;
  if ((sign != '+' && sign != '-') || !ReadDigits(text, pos + 1, 2, offsetHours) || !Expect(text, pos + 3, ':') ||
      !ReadDigits(text, pos + 4, 2, offsetMinutes) || pos + 6 != text.size()) {
    return std::nullopt;
  }
  int64_t offset = offsetHours * kTicksPerHour + offsetMinutes * kTicksPerMinute;
  // Checked before the sign is applied, so one limit serves both directions: "-14:00" passes and
  // "+14:01" does not.
  if (offsetMinutes > 59 || offset > kMaxOffsetTicks) return std::nullopt;
  if (sign == '-') offset = -offset;

  // The instant may lie just outside the range (0001-01-01T00:00:00+08:00);
  // its local time is still representable once the local offset is added
  // back, and is clamped where it is not.
  const int64_t utc = ticks - offset;
  // The inner clamp affects the lookup alone; the sum uses the unclamped instant. With eight hours
  // on both sides, -8h + 8h gives tick 0 again, while a local offset of seven hours gives -1h,
  // clamped to 0.
  return DateTime(Clamp(utc + WallClock::Current().UtcOffsetTicks(Clamp(utc))), DateTimeKind::Local);
}

}  // namespace platform
