/*
 * Turns raw weather values into display texts, numbers and positions. The functions share no
 * mutable state; date texts pass through ReadWhole and ReadPredictDate before WeekdayName and
 * DayLabel use the result.
 */
#include "weather/weather_screen_texts.h"

#include <array>
#include <charconv>
#include <utility>

#include "platform/runtime/date_time.h"
#include "platform/runtime/failure.h"

namespace game {

// The limits are inclusive and tested in rising order, so 100 gives grade 1 and 101 gives grade 2.
// Above 500 only the text changes, because the picture index stops at 5.
AirGrade GetAirGrade(int aqi) {
  if (aqi <= 50) return {0, "优"};
  if (aqi <= 100) return {1, "良"};
  if (aqi <= 150) return {2, "轻度"};
  if (aqi <= 200) return {3, "中度"};
  if (aqi <= 300) return {4, "重度"};
  if (aqi <= 500) return {5, "严重"};
  return {5, "爆表"};
}

std::string GetWindDir(std::string_view code) {
  static const std::array<std::pair<std::string_view, std::string_view>, 17> kNames = {{
      {"N", "北风"},
      {"NNE", "东北风"},
      {"NE", "东北风"},
      {"ENE", "东北风"},
      {"E", "东风"},
      {"ESE", "东南风"},
      {"SE", "东南风"},
      {"SSE", "东南风"},
      {"S", "南风"},
      {"SSW", "西南风"},
      {"SW", "西南风"},
      {"WSW", "西南风"},
      {"W", "西风"},
      {"WNW", "西北风"},
      {"NW", "西北风"},
      {"NNW", "西北风"},
      {"Whirlwind", "旋转风"},
  }};
  // The match is exact and case-sensitive, so "n" or an empty code gets the fallback.
  for (const auto& [key, name] : kNames) {
    if (key == code) return std::string(name);
  }
  return "微风";
}

std::optional<int> ReadWhole(std::string_view text) {
  int value = 0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped first.
  if (!text.empty() && text.front() == '+') ++begin;
  auto [stop, error] = std::from_chars(begin, end, value);
  // Requiring stop to equal end rejects trailing characters such as "27C"; overflow is reported
  // through error.
  if (error != std::errc{} || stop != end || begin == end) return std::nullopt;
  return value;
}

float PointHeight(int temperature, int low, int high, float top, float down) {
  // Equal marks would otherwise divide by zero. With low 10, high 20, top 100 and down 0, a
  // temperature of 15 gives 50.
  if (high == low) return (top + down) / 2;
  return static_cast<float>(temperature - low) / static_cast<float>(high - low) * (top - down) + down;
}

std::optional<CalendarDate> ReadPredictDate(std::string_view text) {
  // The length test comes first because the index and substr calls rely on it. Text after the
  // tenth character is ignored.
  if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> year = ReadWhole(text.substr(0, 4));
  const std::optional<int> month = ReadWhole(text.substr(5, 2));
  const std::optional<int> day = ReadWhole(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  try {
    platform::DateTime(*year, *month, *day);  // throws for 2025-02-31
  } catch (const platform::ProgrammingError&) {
    return std::nullopt;
  }
  return CalendarDate{*year, *month, *day};
}

std::string WeekdayName(const CalendarDate& date) {
  // The table starts with Sunday, so DayOfWeek must count Sunday as 0.
  static const std::array<const char*, 7> kNames = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  return kNames.at(static_cast<size_t>(platform::DateTime(date.year, date.month, date.day).DayOfWeek()));
}

// Positions count from 1, and the date matters only from the third on; without one the label is
// "--日".
std::string DayLabel(int position, const std::optional<CalendarDate>& date) {
  if (position == 1) return "今天";
  if (position == 2) return "明天";
  return (date ? std::to_string(date->day) : std::string("--")) + "日";
}

// Hours 9 and 17 both count as day.
bool IsNightHour(int hour) { return hour < 9 || hour > 17; }

}  // namespace game
