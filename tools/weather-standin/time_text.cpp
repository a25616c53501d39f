/*
 * Turns a DateTime into the answers' text and Unix milliseconds, and reads such text back. Both
 * ParseDateTimeText and UnixMilliseconds take the clock fields as local time whatever Kind they
 * carry.
 */
#include "tools/weather-standin/time_text.h"

#include <cstdio>

namespace weatherstandin {

std::string DateText(const platform::DateTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.Year(), time.Month(), time.Day());
  return text;
}

std::string DateTimeText(const platform::DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(), time.Hour(),
                time.Minute(), time.Second());
  return text;
}

std::optional<platform::DateTime> ParseDateTimeText(std::string_view text) {
  // Exactly 19 characters, so a fraction or a zone suffix is refused before ParseIso8601 sees it.
  if (text.size() != 19 || (text[10] != ' ' && text[10] != 'T')) return std::nullopt;
  std::string iso(text);
  iso[10] = 'T';
  const auto parsed = platform::DateTime::ParseIso8601(iso);
  if (!parsed) return std::nullopt;
  return platform::DateTime::SpecifyKind(*parsed, platform::DateTimeKind::Local);
}

int64_t UnixMilliseconds(const platform::DateTime& localTime) {
  const platform::DateTime utc =
      platform::DateTime::SpecifyKind(localTime, platform::DateTimeKind::Local).ToUniversalTime();
  // Integer division drops any part of a millisecond.
  return (utc.Ticks() - platform::kUnixEpochTicks) / platform::kTicksPerMillisecond;
}

}  // namespace weatherstandin
