/*
 * Describes the weather service's answers as plain value types that are read from JSON by name.
 * Each type lists its members in Fields, pairing a key with the member that receives it, and the
 * nested records are reached through the list of the record that holds them. WeatherAnswer wraps
 * the five payloads, and the aliases at the end are the types the weather client holds and the
 * screen draws from. An absent nested record has to be tested at each level before use, while a
 * missing list simply looks empty. Texts are kept as received and turned into numbers only where
 * they are drawn.
 */
#pragma once
// The weather service's answers. Every kind has the same envelope (`code`,
// `msg`, `rc`, `data`); only `data` differs. Field names are the JSON keys,
// case included (`HourData.windlevel` but `WeatherData.windLevel`). Numbers
// such as temperatures arrive as strings; the int fields are JSON numbers.
// A nested record the answer lacks (or sends as null) is none.

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/field_list.h"

namespace game {

// Part of the envelope, so its keys are the same for every kind of answer.
struct RC {
  // The initializer matters: without it a new record would hold an indeterminate number, and
  // comparing two of them would be undefined.
  int c = 0;
  std::string p;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("c", &RC::c), platform::FieldOf("p", &RC::p));
  }

  friend bool operator==(const RC&, const RC&) = default;
};

// Carried by the payload of every kind, beside the weather itself, and optional in each of them.
struct City {
  // A JSON number here, whereas the client's queries take the city id as text, so comparing the
  // two needs a conversion.
  int cityId = 0;
  std::string counname;
  std::string ianatimezone;
  std::string name;
  std::string pname;
  std::string secondaryname;
  std::string timezone;

  // A new member has to be added here as well as above. Nothing in the language ties the two
  // together, so a forgotten entry still compiles.
  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("cityId", &City::cityId), platform::FieldOf("counname", &City::counname),
        platform::FieldOf("ianatimezone", &City::ianatimezone), platform::FieldOf("name", &City::name),
        platform::FieldOf("pname", &City::pname), platform::FieldOf("secondaryname", &City::secondaryname),
        platform::FieldOf("timezone", &City::timezone));
  }

  // Compares member by member, so a member added to the record joins the comparison without a
  // change here, unlike in Fields.
  friend bool operator==(const City&, const City&) = default;
};

// The current conditions of the real-time answer.
struct WeatherData {
  // A text here, while the member of the same name in RealTimeData is this whole record.
  std::string condition;
  std::string conditionId;
  std::string humidity;
  std::string icon;
  std::string pressure;
  std::string realFeel;
  std::string sunRise;
  std::string sunSet;
  std::string temp;
  std::string tips;
  std::string uvi;
  std::string updatetime;
  std::string vis;
  std::string windDegrees;
  std::string windDir;
  std::string windLevel;
  std::string windSpeed;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("condition", &WeatherData::condition),
        platform::FieldOf("conditionId", &WeatherData::conditionId),
        platform::FieldOf("humidity", &WeatherData::humidity), platform::FieldOf("icon", &WeatherData::icon),
        platform::FieldOf("pressure", &WeatherData::pressure), platform::FieldOf("realFeel", &WeatherData::realFeel),
        platform::FieldOf("sunRise", &WeatherData::sunRise), platform::FieldOf("sunSet", &WeatherData::sunSet),
        platform::FieldOf("temp", &WeatherData::temp), platform::FieldOf("tips", &WeatherData::tips),
        platform::FieldOf("uvi", &WeatherData::uvi), platform::FieldOf("updatetime", &WeatherData::updatetime),
        platform::FieldOf("vis", &WeatherData::vis), platform::FieldOf("windDegrees", &WeatherData::windDegrees),
        platform::FieldOf("windDir", &WeatherData::windDir), platform::FieldOf("windLevel", &WeatherData::windLevel),
        platform::FieldOf("windSpeed", &WeatherData::windSpeed));
  }

  friend bool operator==(const WeatherData&, const WeatherData&) = default;
};

// The screen's current conditions are not drawn from this record but from the second entry of the
// 24-hour answer.
struct RealTimeData {
  std::optional<City> city;
  // One record rather than a list, so it is none, not empty, when the answer lacks it.
  std::optional<WeatherData> condition;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("city", &RealTimeData::city),
                               platform::FieldOf("condition", &RealTimeData::condition));
  }

  friend bool operator==(const RealTimeData&, const RealTimeData&) = default;
};

// One hour of the 24-hour forecast.
struct HourData {
  // For the entry drawn as the present hour this text also picks the sky, by exact match with the
  // panel's lists: 小雨 turns the rain on, while a wording not listed there turns on neither rain
  // nor the fair-weather crossing.
  std::string condition;
  std::string conditionId;
  std::string date;
  // Used twice: as text with :00 added, so 14 shows as 14:00, and as a number to choose between
  // the day and night icon.
  std::string hour;
  // Shown with a percent sign added by the screen, so the text is expected to be the bare number.
  std::string humidity;
  // Names a packaged picture. Anything but decimal digits, an empty text included, finds no
  // picture and the image is switched off.
  std::string iconDay;
  std::string iconNight;
  std::string pop;
  std::string pressure;
  std::string qpf;
  std::string realFeel;
  std::string snow;
  // Must read as a whole number to count in the strip's range and to place its point; the label
  // shows the text as it came either way.
  std::string temp;
  std::string updatetime;
  std::string uvi;
  std::string windDegrees;
  // Passed through GetWindDir before it is shown, unlike the level, which is shown as received.
  std::string windDir;
  std::string windSpeed;
  std::string windlevel;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("condition", &HourData::condition), platform::FieldOf("conditionId", &HourData::conditionId),
        platform::FieldOf("date", &HourData::date), platform::FieldOf("hour", &HourData::hour),
        platform::FieldOf("humidity", &HourData::humidity), platform::FieldOf("iconDay", &HourData::iconDay),
        platform::FieldOf("iconNight", &HourData::iconNight), platform::FieldOf("pop", &HourData::pop),
        platform::FieldOf("pressure", &HourData::pressure), platform::FieldOf("qpf", &HourData::qpf),
        platform::FieldOf("realFeel", &HourData::realFeel), platform::FieldOf("snow", &HourData::snow),
        platform::FieldOf("temp", &HourData::temp), platform::FieldOf("updatetime", &HourData::updatetime),
        platform::FieldOf("uvi", &HourData::uvi), platform::FieldOf("windDegrees", &HourData::windDegrees),
        platform::FieldOf("windDir", &HourData::windDir), platform::FieldOf("windSpeed", &HourData::windSpeed),
        platform::FieldOf("windlevel", &HourData::windlevel));
  }

  friend bool operator==(const HourData&, const HourData&) = default;
};

struct HourData24 {
  std::optional<City> city;
  // Order matters. Entry 1 supplies the current conditions, so a list with fewer than two entries
  // shows placeholders there. The hour strip and its range start at entry 0.
  std::vector<HourData> hourly;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("city", &HourData24::city),
                               platform::FieldOf("hourly", &HourData24::hourly));
  }

  friend bool operator==(const HourData24&, const HourData24&) = default;
};

// One day of the 15-day forecast.
struct DayData {
  // Day and night values sit side by side in one entry. The short list shows the night condition
  // only for today and only when the game was started outside daytime; the 15-day strip shows
  // both.
  std::string conditionDay;
  // Used directly as the icon id, unlike the hourly entries, which have separate icon members for
  // that.
  std::string conditionIdDay;
  std::string conditionIdNight;
  std::string conditionNight;
  std::string humidity;
  std::string moonphase;
  std::string moonrise;
  std::string moonset;
  std::string pop;
  // The source of the weekday and the month/day label. When it cannot be read the 15-day strip
  // shows -- for the date but still draws the other values.
  std::string predictDate;
  std::string qpf;
  std::string sunrise;
  std::string sunset;
  // Day and night temperatures are ranged separately over the strip, so an unreadable one here
  // drops out of the day range without touching the night range.
  std::string tempDay;
  std::string tempNight;
  std::string updatetime;
  std::string uvi;
  std::string windDegreesDay;
  std::string windDegreesNight;
  // The screen's items take direction and level from the day members; the night ones are read but
  // not drawn by them.
  std::string windDirDay;
  std::string windDirNight;
  std::string windLevelDay;
  std::string windLevelNight;
  std::string windSpeedDay;
  std::string windSpeedNight;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("conditionDay", &DayData::conditionDay),
        platform::FieldOf("conditionIdDay", &DayData::conditionIdDay),
        platform::FieldOf("conditionIdNight", &DayData::conditionIdNight),
        platform::FieldOf("conditionNight", &DayData::conditionNight),
        platform::FieldOf("humidity", &DayData::humidity), platform::FieldOf("moonphase", &DayData::moonphase),
        platform::FieldOf("moonrise", &DayData::moonrise), platform::FieldOf("moonset", &DayData::moonset),
        platform::FieldOf("pop", &DayData::pop), platform::FieldOf("predictDate", &DayData::predictDate),
        platform::FieldOf("qpf", &DayData::qpf), platform::FieldOf("sunrise", &DayData::sunrise),
        platform::FieldOf("sunset", &DayData::sunset), platform::FieldOf("tempDay", &DayData::tempDay),
        platform::FieldOf("tempNight", &DayData::tempNight), platform::FieldOf("updatetime", &DayData::updatetime),
        platform::FieldOf("uvi", &DayData::uvi), platform::FieldOf("windDegreesDay", &DayData::windDegreesDay),
        platform::FieldOf("windDegreesNight", &DayData::windDegreesNight),
        platform::FieldOf("windDirDay", &DayData::windDirDay),
        platform::FieldOf("windDirNight", &DayData::windDirNight),
        platform::FieldOf("windLevelDay", &DayData::windLevelDay),
        platform::FieldOf("windLevelNight", &DayData::windLevelNight),
        platform::FieldOf("windSpeedDay", &DayData::windSpeedDay),
        platform::FieldOf("windSpeedNight", &DayData::windSpeedNight));
  }

  friend bool operator==(const DayData&, const DayData&) = default;
};

struct DayData15 {
  std::optional<City> city;
  // The items start at entry 1, which is labelled today, and entry 0 is left out of the ranges
  // too. Filling fifteen items therefore takes sixteen entries; with fewer, the last items keep
  // what they showed before.
  std::vector<DayData> forecast;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("city", &DayData15::city),
                               platform::FieldOf("forecast", &DayData15::forecast));
  }

  friend bool operator==(const DayData15&, const DayData15&) = default;
};

// The screen takes only value from this record, deriving the grade's text and pictures from it.
struct AirDetail {
  std::string cityName;
  std::string co;
  std::string coC;
  std::string no2;
  std::string no2C;
  std::string o3;
  std::string o3C;
  std::string pm10;
  std::string pm10C;
  std::string pm25;
  std::string pm25C;
  std::string pubtime;
  std::string rank;
  std::string so2;
  std::string so2C;
  std::string value;  // the air-quality index, decimal digits

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("cityName", &AirDetail::cityName), platform::FieldOf("co", &AirDetail::co),
        platform::FieldOf("coC", &AirDetail::coC), platform::FieldOf("no2", &AirDetail::no2),
        platform::FieldOf("no2C", &AirDetail::no2C), platform::FieldOf("o3", &AirDetail::o3),
        platform::FieldOf("o3C", &AirDetail::o3C), platform::FieldOf("pm10", &AirDetail::pm10),
        platform::FieldOf("pm10C", &AirDetail::pm10C), platform::FieldOf("pm25", &AirDetail::pm25),
        platform::FieldOf("pm25C", &AirDetail::pm25C), platform::FieldOf("pubtime", &AirDetail::pubtime),
        platform::FieldOf("rank", &AirDetail::rank), platform::FieldOf("so2", &AirDetail::so2),
        platform::FieldOf("so2C", &AirDetail::so2C), platform::FieldOf("value", &AirDetail::value));
  }

  friend bool operator==(const AirDetail&, const AirDetail&) = default;
};

struct AirData {
  // Tested separately from the payload around it: an answer may carry data but no index, and the
  // screen then shows -- for the air quality.
  std::optional<AirDetail> aqi;
  std::optional<City> city;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("aqi", &AirData::aqi), platform::FieldOf("city", &AirData::city));
  }

  friend bool operator==(const AirData&, const AirData&) = default;
};

// One life index, such as the one for colds or for washing the car.
struct LiveInfos {
  int code = 0;
  std::string day;
  std::string desc;
  std::string level;
  // The screen finds its four indices by exact match on this text, for example 洗车指数. Other names
  // are passed over, and when a name occurs twice the later entry is the one left on show.
  std::string name;
  // The short text shown beside the index; level and desc are not used for that label.
  std::string status;
  std::string updatetime;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("code", &LiveInfos::code), platform::FieldOf("day", &LiveInfos::day),
        platform::FieldOf("desc", &LiveInfos::desc), platform::FieldOf("level", &LiveInfos::level),
        platform::FieldOf("name", &LiveInfos::name), platform::FieldOf("status", &LiveInfos::status),
        platform::FieldOf("updatetime", &LiveInfos::updatetime));
  }

  friend bool operator==(const LiveInfos&, const LiveInfos&) = default;
};

// The service keys the indices by date; the client renames today's key to
// "Date" before reading (RewriteLifeDate), so only today's indices are read.
struct LifeDetail {
  // The key must stay exactly Date, since that is what the client writes in place of today's date.
  // Renaming it on one side only would leave the list unfilled.
  std::vector<LiveInfos> Date;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("Date", &LifeDetail::Date)); }

  friend bool operator==(const LifeDetail&, const LifeDetail&) = default;
};

struct LifeData {
  // None leaves the four life labels at --, the same as an answer without data.
  std::optional<LifeDetail> liveIndex;
  std::optional<City> city;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("liveIndex", &LifeData::liveIndex),
                               platform::FieldOf("city", &LifeData::city));
  }

  friend bool operator==(const LifeData&, const LifeData&) = default;
};

// Data is the only part that varies. It needs its own Fields to be read and its own equality, as
// the defaulted comparison below would otherwise be deleted for that kind.
template <class Data>
struct WeatherAnswer {
  int code = 0;
  std::string msg;
  std::optional<RC> rc;
  // None here differs from a missing answer: the client's record is none while the query runs, but
  // an answer that arrived without a payload is present with data none. The screen stops waiting
  // in the second case and draws placeholders, so check both levels before reaching inside.
  std::optional<Data> data;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("code", &WeatherAnswer::code), platform::FieldOf("msg", &WeatherAnswer::msg),
        platform::FieldOf("rc", &WeatherAnswer::rc), platform::FieldOf("data", &WeatherAnswer::data));
  }

  // Reaches through the optionals into the payload: two answers without data are equal in that
  // member, and one with data never equals one without.
  friend bool operator==(const WeatherAnswer&, const WeatherAnswer&) = default;
};

using ReceiveRealWeather = WeatherAnswer<RealTimeData>;
using Receive24H = WeatherAnswer<HourData24>;
using Receive15D = WeatherAnswer<DayData15>;
using ReveiveAir = WeatherAnswer<AirData>;
using ReceiveLife = WeatherAnswer<LifeData>;

}  // namespace game
