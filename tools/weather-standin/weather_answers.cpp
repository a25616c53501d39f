/*
 * Builds the JSON answers from a WeatherModel and the current local time. KindData picks the
 * builder for a query kind; the builder reads the hours or days it needs from the model, formats
 * them through the small text helpers and adds the city record. Envelope then wraps that data and
 * AnswerText turns the whole into bytes to send. No state is kept here between calls, and each
 * builder derives its update time from the moment it is given.
 */
#include "tools/weather-standin/weather_answers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/weather-standin/air_quality.h"
#include "tools/weather-standin/life_indices.h"
#include "tools/weather-standin/seeded_draws.h"
#include "tools/weather-standin/time_text.h"

namespace weatherstandin {
namespace {

using nlohmann::json;
using platform::DateTime;
using platform::kTicksPerHour;

// Yesterday, today and 14 days ahead.
constexpr int kDays = 16;
constexpr int kHours = 24;

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Halves round away from zero, so 22.5 degrees gives "23".
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::lround(value))); }

// Integer division cuts off minutes and seconds: 14:37 becomes 14:00. The Kind is passed on so
// that the result is still the same sort of time.
DateTime HourStart(const DateTime& time) {
  return DateTime::FromTicks(time.Ticks() / kTicksPerHour * kTicksPerHour, time.Kind());
}

// Forecasts are issued at 08:00 and 20:00.
DateTime ForecastIssue(const DateTime& now) {
  const DateTime today = now.Date();
  if (now.Hour() >= 20) return today.AddHours(20);
  if (now.Hour() >= 8) return today.AddHours(8);
  // Before 08:00 the latest forecast is yesterday's 20:00 issue, four hours before today's
  // midnight.
  return today.AddHours(-4);
}

// Life indices are issued early each morning, always on today's date.
DateTime LifeIssue(const DateTime& now) { return now.Hour() >= 7 ? now.Date().AddHours(7) : now.Date(); }

// Day forecasts give the wind as a band of two forces ("3-4").
std::string ForceBand(double speed) {
  const int force = WindForce(speed);
  // Forces 0 to 2 share the lowest band. Above that the band is the force and the next one, so
  // force 5 gives "5-6"; the cap keeps the upper figure within the scale's 12.
  if (force <= 2) return "1-2";
  return std::to_string(force) + "-" + std::to_string(std::min(force + 1, 12));
}

// The sky is looked at first, so a rainy day at 32 degrees advises an umbrella, not shade. Skies
// without a tip of their own fall through to the temperature steps, which must stay in falling
// order because the first match wins.
std::string Tips(const HourWeather& hour) {
  switch (hour.condition->sky) {
    case Sky::Rain:
    case Sky::Shower:
    case Sky::Thunder:
    case Sky::Sleet: return "有降水，出门记得带伞。";
    case Sky::Snow: return "有降雪，路面湿滑，出行注意安全。";
    case Sky::Haze: return "有霾，外出请佩戴口罩。";
    case Sky::Dust: return "有沙尘，外出注意防护。";
    case Sky::Fog: return "有雾，出行注意安全。";
    default: break;
  }
  if (hour.temperature >= 30) return "天气炎热，注意防暑降温。";
  if (hour.temperature >= 22) return "天气暖和，适宜外出。";
  if (hour.temperature >= 12) return "温度适宜，注意早晚温差。";
  if (hour.temperature >= 0) return "天凉了，出门记得添衣。";
  return "天气寒冷，注意防寒保暖。";
}

// Searches within the province name, so both short and full official forms match. Any other
// province uses Shanghai time.
std::string_view TimeZoneName(const std::string& province) {
  if (province.find("香港") != std::string::npos) return "Asia/Hong_Kong";
  if (province.find("澳门") != std::string::npos) return "Asia/Macau";
  if (province.find("台湾") != std::string::npos) return "Asia/Taipei";
  return "Asia/Shanghai";
}

// The districts of a municipality are listed under "市辖区" or "县"; the
// service names the municipality instead.
std::string CityName(const Place& place) {
  if (place.city == "市辖区" || place.city == "县" || place.city.empty()) return place.province;
  return place.city;
}

// Both icons are sent whatever the hour; RealtimeData instead chooses one by the sun. updateTime
// comes from the caller so that all records of one answer carry the same value.
json HourRecord(const HourWeather& hour, const std::string& updateTime) {
  return {
      {"condition", std::string(hour.condition->text)},
      {"conditionId", std::to_string(hour.condition->id)},
      {"date", DateText(hour.time)},
      {"hour", std::to_string(hour.time.Hour())},
      {"humidity", std::to_string(hour.humidity)},
      {"iconDay", std::to_string(hour.condition->id)},
      {"iconNight", std::to_string(hour.condition->nightIcon)},
      {"pop", std::to_string(hour.pop)},
      {"pressure", std::to_string(hour.pressure)},
      {"qpf", Number(hour.qpf, 1)},
      {"realFeel", std::to_string(hour.realFeel)},
      {"snow", Number(hour.snow, 1)},
      {"temp", std::to_string(hour.temperature)},
      {"updatetime", updateTime},
      {"uvi", std::to_string(hour.uvi)},
      {"windDegrees", Whole(hour.wind.degrees)},
      {"windDir", CompassCode(hour.wind.degrees)},
      {"windSpeed", Number(hour.wind.speed, 2)},
      {"windlevel", std::to_string(WindForce(hour.wind.speed))},
  };
}

// The night's id is its night icon number, not the condition's plain id. The day's high and low
// stand for the day and night temperatures, and the moon times are worked out from the date alone.
json DayRecord(const DayWeather& day, const std::string& updateTime) {
  const MoonDay moon = MoonOn(day.date);
  return {
      {"conditionDay", std::string(day.dayCondition->text)},
      {"conditionIdDay", std::to_string(day.dayCondition->id)},
      {"conditionIdNight", std::to_string(day.nightCondition->nightIcon)},
      {"conditionNight", std::string(day.nightCondition->text)},
      {"humidity", std::to_string(day.humidity)},
      {"moonphase", std::string(moon.phase)},
      {"moonrise", DateTimeText(moon.rise)},
      {"moonset", DateTimeText(moon.set)},
      {"pop", std::to_string(day.pop)},
      {"predictDate", DateText(day.date)},
      {"qpf", Number(day.qpf, 1)},
      {"sunrise", DateTimeText(day.sun.rise)},
      {"sunset", DateTimeText(day.sun.set)},
      {"tempDay", std::to_string(day.high)},
      {"tempNight", std::to_string(day.low)},
      {"updatetime", updateTime},
      {"uvi", std::to_string(day.uvi)},
      {"windDegreesDay", Whole(day.dayWind.degrees)},
      {"windDegreesNight", Whole(day.nightWind.degrees)},
      {"windDirDay", CompassCode(day.dayWind.degrees)},
      {"windDirNight", CompassCode(day.nightWind.degrees)},
      {"windLevelDay", ForceBand(day.dayWind.speed)},
      {"windLevelNight", ForceBand(day.nightWind.speed)},
      {"windSpeedDay", Number(day.dayWind.speed, 1)},
      {"windSpeedNight", Number(day.nightWind.speed, 1)},
  };
}

// date must be a midnight, since the air reading is taken 14 hours after it. Using that fixed
// hour, and the following day's weather, keeps a date's indices the same however late in the day
// they are asked for.
json LifeEntries(const WeatherModel& model, const DateTime& date, const std::string& updateTime) {
  const DayWeather day = model.Day(date);
  const DayWeather next = model.Day(date.AddDays(1));
  const AirReading air = AirAt(model, date.AddHours(14));
  json entries = json::array();
  for (const LifeIndex& index : LifeIndicesFor(day, next, air)) {
    entries.push_back({
        {"code", index.code},
        {"day", DateText(date)},
        {"desc", std::string(index.desc)},
        {"level", std::to_string(index.level)},
        {"name", std::string(index.name)},
        {"status", std::string(index.status)},
        {"updatetime", updateTime},
    });
  }
  return entries;
}

}  // namespace

// The city id is the one figure here sent as a JSON number. std::stoll throws when the id does not
// begin with a number or does not fit, so a place must have a numeric cityId.
json CityRecord(const Place& place) {
  return {
      {"cityId", std::stoll(place.cityId)},
      {"counname", "中国"},
      {"ianatimezone", std::string(TimeZoneName(place.province))},
      {"name", place.district},
      {"pname", place.province},
      {"secondaryname", CityName(place)},
      {"timezone", "8"},
  };
}

json RealtimeData(const WeatherModel& model, const DateTime& now) {
  const HourWeather hour = model.Hour(now);
  const DayWeather day = model.Day(now);
  // Sunrise itself counts as day and sunset as night. This follows the district's real sun times,
  // not the fixed 08:00 and 20:00 of the forecast periods.
  const bool sunUp = now >= day.sun.rise && now < day.sun.set;
  // Observations are published every ten minutes.
  const DateTime observed = DateTime::FromTicks(
      now.Ticks() / (10 * platform::kTicksPerMinute) * (10 * platform::kTicksPerMinute), now.Kind());
  json condition = {
      {"condition", std::string(hour.condition->text)},
      {"conditionId", std::to_string(hour.condition->id)},
      {"humidity", std::to_string(hour.humidity)},
      {"icon", std::to_string(sunUp ? hour.condition->id : hour.condition->nightIcon)},
      {"pressure", std::to_string(hour.pressure)},
      {"realFeel", std::to_string(hour.realFeel)},
      {"sunRise", DateTimeText(day.sun.rise)},
      {"sunSet", DateTimeText(day.sun.set)},
      {"temp", std::to_string(hour.temperature)},
      {"tips", Tips(hour)},
      {"updatetime", DateTimeText(observed)},
      {"uvi", std::to_string(hour.uvi)},
      {"vis", std::to_string(hour.visibility)},
      {"windDegrees", Whole(hour.wind.degrees)},
      {"windDir", CompassCode(hour.wind.degrees)},
      {"windLevel", std::to_string(WindForce(hour.wind.speed))},
      {"windSpeed", Number(hour.wind.speed, 2)},
  };
  return {{"city", CityRecord(model.GetPlace())}, {"condition", std::move(condition)}};
}

// Starts at the current full hour and may run past midnight, as the model finds the date from each
// time: at 22:15 the list goes from 22:00 to 21:00 the next day.
json Hour24Data(const WeatherModel& model, const DateTime& now) {
  const DateTime first = HourStart(now);
  const std::string updateTime = DateTimeText(first);
  json hourly = json::array();
  for (int i = 0; i < kHours; ++i) hourly.push_back(HourRecord(model.Hour(first.AddHours(i)), updateTime));
  return {{"city", CityRecord(model.GetPlace())}, {"hourly", std::move(hourly)}};
}

// Asked on 10 May, the list runs from 9 May to 24 May. All days share the issue time of the latest
// forecast, yesterday's entry included.
json Day15Data(const WeatherModel& model, const DateTime& now) {
  const DateTime yesterday = now.Date().AddDays(-1);
  const std::string updateTime = DateTimeText(ForecastIssue(now));
  json forecast = json::array();
  for (int i = 0; i < kDays; ++i) forecast.push_back(DayRecord(model.Day(yesterday.AddDays(i)), updateTime));
  return {{"city", CityRecord(model.GetPlace())}, {"forecast", std::move(forecast)}};
}

json AirData(const WeatherModel& model, const DateTime& now) {
  const DateTime hour = HourStart(now);
  const AirReading air = AirAt(model, hour);
  // Seeded by city and hour, so the rank's random part holds still within an hour and is shared by
  // the districts of a city.
  SeededDraws draws(CombineSeed({model.CitySeed(), static_cast<uint64_t>(hour.Ticks() / kTicksPerHour)}));
  // Scales an index of 0 to 300 onto places 1 to 367 in whole numbers, then shifts it a little. An
  // index of 50 gives 1 + 61 = 62 before the shift; the clamp holds the shift, and indices above
  // 300, inside the table.
  const int rank = std::clamp(1 + air.value * 366 / 300 + draws.IntBetween(-5, 5), 1, 367);
  const Pollutants& c = air.concentration;
  const Pollutants& i = air.index;
  // Plain pollutant keys carry the index rounded to a whole number; the same key with a final C
  // carries the concentration to one decimal. pubtime is in epoch milliseconds, unlike the date
  // text used by the other kinds.
  json aqi = {
      {"cityName", CityName(model.GetPlace())},
      {"co", Whole(i.co)},
      {"coC", Number(c.co, 1)},
      {"no2", Whole(i.no2)},
      {"no2C", Number(c.no2, 1)},
      {"o3", Whole(i.o3)},
      {"o3C", Number(c.o3, 1)},
      {"pm10", Whole(i.pm10)},
      {"pm10C", Number(c.pm10, 1)},
      {"pm25", Whole(i.pm25)},
      {"pm25C", Number(c.pm25, 1)},
      {"pubtime", std::to_string(UnixMilliseconds(hour))},
      {"rank", std::to_string(rank) + "/367"},
      {"so2", Whole(i.so2)},
      {"so2C", Number(c.so2, 1)},
      {"value", std::to_string(air.value)},
  };
  return {{"aqi", std::move(aqi)}, {"city", CityRecord(model.GetPlace())}};
}

json LifeData(const WeatherModel& model, const DateTime& now) {
  const DateTime today = now.Date();
  const std::string updateTime = DateTimeText(LifeIssue(now));
  json liveIndex = json::object();
  // Each date is its own key, and both days carry today's issue time.
  for (int i = 0; i < 2; ++i) {
    const DateTime date = today.AddDays(i);
    liveIndex[DateText(date)] = LifeEntries(model, date, updateTime);
  }
  return {{"city", CityRecord(model.GetPlace())}, {"liveIndex", std::move(liveIndex)}};
}

json KindData(QueryKind kind, const WeatherModel& model, const DateTime& now) {
  switch (kind) {
    case QueryKind::Realtime: return RealtimeData(model, now);
    case QueryKind::Hour24: return Hour24Data(model, now);
    case QueryKind::Air: return AirData(model, now);
    case QueryKind::Day15: return Day15Data(model, now);
    case QueryKind::Life: return LifeData(model, now);
  }
  // Reached only when kind holds a value outside the cases above; the answer is then an empty
  // object.
  return json::object();
}

// Takes data by value so that a caller can move a large answer in without a copy. The result code
// appears twice, at the top and inside "rc".
json Envelope(json data) {
  return {{"code", 0}, {"data", std::move(data)}, {"msg", "success"}, {"rc", {{"c", 0}, {"p", "success"}}}};
}

// Indent -1 gives a single line, and false keeps non-ASCII characters as they are. The strict
// handler throws json::type_error on text that is not valid UTF-8, so callers must expect an
// exception.
std::string AnswerText(const json& answer) { return answer.dump(-1, ' ', false, json::error_handler_t::strict); }

}  // namespace weatherstandin
