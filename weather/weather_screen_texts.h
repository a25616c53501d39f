#pragma once
// The small readings the weather screen makes of an answer: the air-quality
// grade, wind names, whole numbers from the service's texts, the height of a
// temperature point and the date labels.

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AirGrade {
  int index;         // picture index, 0 … 5
  std::string text;  // "优" … "爆表"
};

AirGrade GetAirGrade(int aqi);

// The Chinese wind name of a compass code ("N" → "北风"); "微风" for any other code.
std::string GetWindDir(std::string_view code);

// A decimal integer text as the service sends it ("-3", "27"); none otherwise.
std::optional<int> ReadWhole(std::string_view text);

// Height of a temperature point between its marks: low at `down`, high at
// `top`. When all temperatures are equal the point sits midway.
float PointHeight(int temperature, int low, int high, float top, float down);

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};
// "yyyy-MM-dd", optionally followed by a time; none when it is not a date.
std::optional<CalendarDate> ReadPredictDate(std::string_view text);

// "周一" … "周六", "周日".
std::string WeekdayName(const CalendarDate& date);

// "今天" for position 1, "明天" for 2, else "{day}日".
std::string DayLabel(int position, const std::optional<CalendarDate>& date);

// Hours before 9 or after 17 show the night icon.
bool IsNightHour(int hour);

}  // namespace game
