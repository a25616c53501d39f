/*
 * Declares the components that draw one forecast entry each, and the range that scales a strip's
 * points. The panel collects them from the children of its root nodes, works out one range per
 * strip and then calls Init on each item, again on every redraw. Init must run before the strip's
 * curve is switched on, because the curve takes its shape from the points Init has placed. The
 * items keep no forecast data of their own, only references to the nodes they write to.
 */
#pragma once
// The repeated items of the weather screen: a day of the short day list, an
// hour of the 24-hour strip and a day of the 15-day strip. Each is filled
// from one forecast entry; the strips' points are placed between two marks
// by the temperature within the strip's range.

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "weather/weather_records.h"

namespace game {

// Declared only, because weather_panel.h includes this header; the references below need no more
// than the name.
class WeatherPanel;

// Highest and lowest temperature of a strip.
struct TempRange {
  // Both stay 0 when no temperature of the strip reads as a number; no point is placed then, so
  // the zeros are never drawn. Readings of 18, 21 and 15 give high 21 and low 15.
  int high = 0;
  // Equal to high when all readable temperatures are the same, so the span between them can be
  // zero.
  int low = 0;
};

// The only one of the three items without a range or a point: it shows its temperatures as text,
// day before night.
class WeatherDay : public platform::Component {
 public:
  platform::Ref<platform::Text> text_date;
  platform::Ref<platform::Text> text_temp;
  platform::Ref<platform::Image> WeatherIcon;
  platform::Ref<platform::Text> text_weather;
  platform::Ref<platform::Text> text_wind;

  // The texts repeat the member names by hand and the compiler does not compare them, so rename
  // both together.
  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("text_date", &WeatherDay::text_date),
                               platform::FieldOf("text_temp", &WeatherDay::text_temp),
                               platform::FieldOf("WeatherIcon", &WeatherDay::WeatherIcon),
                               platform::FieldOf("text_weather", &WeatherDay::text_weather),
                               platform::FieldOf("text_wind", &WeatherDay::text_wind));
  }

  // n: position in the list from 1 (1 is today).
  void Init(const DayData& day, int n, WeatherPanel& panel);
};

class WeatherHour : public platform::Component {
 public:
  // Only the local height of the two marks is used. It is applied as the point's own local height,
  // so the marks and the point need a common parent for the point to land between them.
  platform::Ref<platform::Node> tr_top;
  platform::Ref<platform::Node> tr_down;
  platform::Ref<platform::Node> TempGo;  // the point named "Temperature"
  platform::Ref<platform::Text> text_temp;
  // Shows the night icon when the entry's hour is a night hour, whatever the time is now.
  platform::Ref<platform::Image> WeatherIcon;
  platform::Ref<platform::Text> text_Windir;
  platform::Ref<platform::Text> text_windLv;
  platform::Ref<platform::Text> text_Hour;
  // The air answer has one index and no hourly values, so the panel hands the same grade to every
  // hour; it is -- when the index is missing or unreadable.
  platform::Ref<platform::Text> PolutionLv;
  platform::Ref<platform::Image> PolutionHeng;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("tr_top", &WeatherHour::tr_top), platform::FieldOf("tr_down", &WeatherHour::tr_down),
        platform::FieldOf("TempGo", &WeatherHour::TempGo), platform::FieldOf("text_temp", &WeatherHour::text_temp),
        platform::FieldOf("WeatherIcon", &WeatherHour::WeatherIcon),
        platform::FieldOf("text_Windir", &WeatherHour::text_Windir),
        platform::FieldOf("text_windLv", &WeatherHour::text_windLv),
        platform::FieldOf("text_Hour", &WeatherHour::text_Hour),
        platform::FieldOf("PolutionLv", &WeatherHour::PolutionLv),
        platform::FieldOf("PolutionHeng", &WeatherHour::PolutionHeng));
  }

  // The range must cover the whole strip, not this hour alone, or the points of neighbouring hours
  // would not be comparable. A null gradePicture switches the grade bar off.
  void Init(const HourData& hour, TempRange range, const std::string& gradeText, platform::PictureRef gradePicture,
            WeatherPanel& panel);
};

class Weather15Day : public platform::Component {
 public:
  // The day and night points have their own marks and their own ranges, so equal heights in the
  // two curves do not mean equal temperatures.
  platform::Ref<platform::Node> tr_topDay;
  platform::Ref<platform::Node> tr_downDay;
  platform::Ref<platform::Node> TempGoDay;  // "TemperatureDay"
  platform::Ref<platform::Image> WeatherIconDay;
  platform::Ref<platform::Text> text_WeatherDay;
  platform::Ref<platform::Text> text_tempDay;
  platform::Ref<platform::Node> tr_topNight;
  platform::Ref<platform::Node> tr_downNight;
  platform::Ref<platform::Node> TempGoNight;  // "TemperatureNight"
  platform::Ref<platform::Image> WeatherIconNight;
  platform::Ref<platform::Text> text_WeatherNight;
  platform::Ref<platform::Text> text_tempNight;
  platform::Ref<platform::Text> text_Day;
  // Holds 今天 for item 1 and the weekday name for the others.
  platform::Ref<platform::Text> text_Weak;
  // Wind direction and level are those of the day; the entry's night wind is not shown.
  platform::Ref<platform::Text> text_Windir;
  platform::Ref<platform::Text> text_windLv;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("tr_topDay", &Weather15Day::tr_topDay),
                               platform::FieldOf("tr_downDay", &Weather15Day::tr_downDay),
                               platform::FieldOf("TempGoDay", &Weather15Day::TempGoDay),
                               platform::FieldOf("WeatherIconDay", &Weather15Day::WeatherIconDay),
                               platform::FieldOf("text_WeatherDay", &Weather15Day::text_WeatherDay),
                               platform::FieldOf("text_tempDay", &Weather15Day::text_tempDay),
                               platform::FieldOf("tr_topNight", &Weather15Day::tr_topNight),
                               platform::FieldOf("tr_downNight", &Weather15Day::tr_downNight),
                               platform::FieldOf("TempGoNight", &Weather15Day::TempGoNight),
                               platform::FieldOf("WeatherIconNight", &Weather15Day::WeatherIconNight),
                               platform::FieldOf("text_WeatherNight", &Weather15Day::text_WeatherNight),
                               platform::FieldOf("text_tempNight", &Weather15Day::text_tempNight),
                               platform::FieldOf("text_Day", &Weather15Day::text_Day),
                               platform::FieldOf("text_Weak", &Weather15Day::text_Weak),
                               platform::FieldOf("text_Windir", &Weather15Day::text_Windir),
                               platform::FieldOf("text_windLv", &Weather15Day::text_windLv));
  }

  // n counts from 1 and only decides whether the item is called today. The panel passes forecast
  // entry n, as it skips entry 0.
  void Init(const DayData& day, int n, TempRange dayRange, TempRange nightRange, WeatherPanel& panel);
};

// Places `point` at (0, y) between the marks for `temperature` in `range`;
// a temperature that is not a number leaves the point where it is.
void PlaceTemperaturePoint(platform::Node* point, const platform::Node* top, const platform::Node* down,
                           const std::string& temperature, TempRange range);

}  // namespace game
