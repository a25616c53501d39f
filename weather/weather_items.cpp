/*
 * Turns single forecast entries into the labels, pictures and point heights of the weather
 * screen's items. The panel calls each Init with one entry and, for the two strips, a temperature
 * range it has already worked out over the whole strip. Icons are asked back from that same panel,
 * which remembers them by id. A label or picture that is not connected is skipped, and a
 * temperature that does not read leaves only its point unmoved, so the rest of the item is still
 * filled.
 */
#include "weather/weather_items.h"

#include <cstdio>
#include <optional>

#include "platform/runtime/node.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"
#include "weather/weather_screen_texts.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Text>& label, const std::string& value) {
  if (platform::Text* text = label.Get()) text->text = value;
}

// Without a picture an image would draw a plain box, so it is switched off.
void SetPicture(const platform::Ref<platform::Image>& image, platform::PictureRef picture) {
  if (platform::Image* target = image.Get()) {
    // The test has to come before the move below, after which picture can no longer be relied on
    // to hold its value.
    target->SetEnabled(picture != nullptr);
    target->sprite = std::move(picture);
  }
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

// Without a weather client the answer is night. IsDayTime holds the hour at start, so the result
// does not turn at dusk while the game runs.
bool DaytimeNow() {
  const WeatherGetter* getter = WeatherGetter::ExistingInstance();
  return getter && getter->IsDayTime;
}

}  // namespace

void PlaceTemperaturePoint(platform::Node* point, const platform::Node* top, const platform::Node* down,
                           const std::string& temperature, TempRange range) {
  const std::optional<int> value = ReadWhole(temperature);
  if (!point || !top || !down || !value) return;
  const float y = PointHeight(*value, range.low, range.high, top->LocalPosition().y, down->LocalPosition().y);
  point->SetLocalPosition({0, y});
}

void WeatherDay::Init(const DayData& day, int n, WeatherPanel& panel) {
  SetText(text_date, DayLabel(n, ReadPredictDate(day.predictDate)));
  // Only item 1 follows the time of day: at night it takes the night icon and condition. The wind
  // below is the day's in either case.
  const bool showDay = n != 1 || DaytimeNow();
  SetPicture(WeatherIcon, panel.GetWeatherIcon(showDay ? day.conditionIdDay : day.conditionIdNight));
  SetText(text_weather, showDay ? day.conditionDay : day.conditionNight);
  SetText(text_temp, day.tempDay + "°/" + day.tempNight + "°");
  SetText(text_wind, GetWindDir(day.windDirDay) + " " + day.windLevelDay + "级");
}

void WeatherHour::Init(const HourData& hour, TempRange range, const std::string& gradeText,
                       platform::PictureRef gradePicture, WeatherPanel& panel) {
  PlaceTemperaturePoint(TempGo.Get(), tr_top.Get(), tr_down.Get(), hour.temp, range);
  SetText(text_temp, hour.temp);
  SetText(text_Windir, GetWindDir(hour.windDir));
  SetText(text_windLv, hour.windlevel + "级");
  SetText(text_Hour, hour.hour + ":00");
  SetText(PolutionLv, gradeText);
  SetPicture(PolutionHeng, std::move(gradePicture));
  // An hour that does not read as a number falls back to the day icon.
  const std::optional<int> clock = ReadWhole(hour.hour);
  const bool night = clock && IsNightHour(*clock);
  SetPicture(WeatherIcon, panel.GetWeatherIcon(night ? hour.iconNight : hour.iconDay));
}

void Weather15Day::Init(const DayData& day, int n, TempRange dayRange, TempRange nightRange, WeatherPanel& panel) {
  PlaceTemperaturePoint(TempGoDay.Get(), tr_topDay.Get(), tr_downDay.Get(), day.tempDay, dayRange);
  PlaceTemperaturePoint(TempGoNight.Get(), tr_topNight.Get(), tr_downNight.Get(), day.tempNight, nightRange);
  SetText(text_tempDay, day.tempDay);
  SetText(text_WeatherDay, day.conditionDay);
  SetText(text_tempNight, day.tempNight);
  SetText(text_WeatherNight, day.conditionNight);
  SetText(text_Windir, GetWindDir(day.windDirDay));
  SetText(text_windLv, day.windLevelDay + "级");
  SetPicture(WeatherIconDay, panel.GetWeatherIcon(day.conditionIdDay));
  SetPicture(WeatherIconNight, panel.GetWeatherIcon(day.conditionIdNight));
  const std::optional<CalendarDate> date = ReadPredictDate(day.predictDate);
  // Item 1 says 今天 even when its date cannot be read; the others then show the placeholder.
  SetText(text_Weak, n == 1 ? std::string("今天") : date ? WeekdayName(*date) : std::string("--"));
  // Month 3 and day 7 give 03/07.
  SetText(text_Day, date ? TwoDigits(date->month) + "/" + TwoDigits(date->day) : std::string("--"));
}

}  // namespace game
