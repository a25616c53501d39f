/*
 * Copies parsed weather answers from JSON into record structs, with one ReadJson overload per
 * struct. The five answer types at the end share ReadEnvelope for their outer members, while the
 * other overloads each fill one kind of record. Every value goes through ReadMember, so the
 * declared type of the target member selects how it is read, and the handling of absent or
 * ill-typed values is decided there. The functions keep no state and write only through out. JSON
 * keys are case-sensitive, so each string must keep the service's exact spelling, even where two
 * records spell a similar key differently.
 */
#include "platform/json/json_read.h"
#include "weather/weather_records.h"

namespace game {
namespace {

using platform::ReadMember;

// Data is deduced from the argument, so an answer type must be a WeatherAnswer or derive from one.
// The four outer keys are the same for every kind of answer; only the type of data changes. A new
// outer member added here therefore reaches all five answer types at once.
template <class Data>
void ReadEnvelope(const nlohmann::json& json, WeatherAnswer<Data>& out) {
  ReadMember(json, "code", out.code);
  ReadMember(json, "msg", out.msg);
  ReadMember(json, "rc", out.rc);
  ReadMember(json, "data", out.data);
}

}  // namespace

void ReadJson(const nlohmann::json& json, RC& out) {
  ReadMember(json, "c", out.c);
  ReadMember(json, "p", out.p);
}

// This record takes its name from "name", whereas AirDetail takes its own from "cityName"; the two
// keys are not interchangeable.
void ReadJson(const nlohmann::json& json, City& out) {
  ReadMember(json, "cityId", out.cityId);
  ReadMember(json, "counname", out.counname);
  ReadMember(json, "ianatimezone", out.ianatimezone);
  ReadMember(json, "name", out.name);
  ReadMember(json, "pname", out.pname);
  ReadMember(json, "secondaryname", out.secondaryname);
  ReadMember(json, "timezone", out.timezone);
}

// Sun times use "sunRise" and "sunSet" here, but DayData uses "sunrise" and "sunset". The wind
// level is "windLevel" here and "windlevel" in HourData. Making these spellings uniform would stop
// the keys from matching.
void ReadJson(const nlohmann::json& json, WeatherData& out) {
  ReadMember(json, "condition", out.condition);
  ReadMember(json, "conditionId", out.conditionId);
  ReadMember(json, "humidity", out.humidity);
  ReadMember(json, "icon", out.icon);
  ReadMember(json, "pressure", out.pressure);
  ReadMember(json, "realFeel", out.realFeel);
  ReadMember(json, "sunRise", out.sunRise);
  ReadMember(json, "sunSet", out.sunSet);
  ReadMember(json, "temp", out.temp);
  ReadMember(json, "tips", out.tips);
  ReadMember(json, "uvi", out.uvi);
  ReadMember(json, "updatetime", out.updatetime);
  ReadMember(json, "vis", out.vis);
  ReadMember(json, "windDegrees", out.windDegrees);
  ReadMember(json, "windDir", out.windDir);
  ReadMember(json, "windLevel", out.windLevel);
  ReadMember(json, "windSpeed", out.windSpeed);
}

// The key "condition" occurs here beside the city and again inside WeatherData. They are separate
// members at separate levels, so changing one does not affect the other.
void ReadJson(const nlohmann::json& json, RealTimeData& out) {
  ReadMember(json, "city", out.city);
  ReadMember(json, "condition", out.condition);
}

// Both icons are kept, which leaves the choice between them to the user of the record; IsNightHour
// supplies a rule based on the hour. Date and hour stay two separate members and are not combined
// here.
void ReadJson(const nlohmann::json& json, HourData& out) {
  ReadMember(json, "condition", out.condition);
  ReadMember(json, "conditionId", out.conditionId);
  ReadMember(json, "date", out.date);
  ReadMember(json, "hour", out.hour);
  ReadMember(json, "humidity", out.humidity);
  ReadMember(json, "iconDay", out.iconDay);
  ReadMember(json, "iconNight", out.iconNight);
  ReadMember(json, "pop", out.pop);
  ReadMember(json, "pressure", out.pressure);
  ReadMember(json, "qpf", out.qpf);
  ReadMember(json, "realFeel", out.realFeel);
  ReadMember(json, "snow", out.snow);
  ReadMember(json, "temp", out.temp);
  ReadMember(json, "updatetime", out.updatetime);
  ReadMember(json, "uvi", out.uvi);
  ReadMember(json, "windDegrees", out.windDegrees);
  ReadMember(json, "windDir", out.windDir);
  ReadMember(json, "windSpeed", out.windSpeed);
  ReadMember(json, "windlevel", out.windlevel);
}

// The city is read once beside the hourly member, since HourData has no city of its own.
void ReadJson(const nlohmann::json& json, HourData24& out) {
  ReadMember(json, "city", out.city);
  ReadMember(json, "hourly", out.hourly);
}

// Seven readings come as a pair with the suffixes Day and Night: condition, conditionId, temp,
// windDegrees, windDir, windLevel and windSpeed. The remaining keys, such as humidity and uvi,
// have one value for the whole day. A new paired reading needs both keys.
void ReadJson(const nlohmann::json& json, DayData& out) {
  ReadMember(json, "conditionDay", out.conditionDay);
  ReadMember(json, "conditionIdDay", out.conditionIdDay);
  ReadMember(json, "conditionIdNight", out.conditionIdNight);
  ReadMember(json, "conditionNight", out.conditionNight);
  ReadMember(json, "humidity", out.humidity);
  ReadMember(json, "moonphase", out.moonphase);
  ReadMember(json, "moonrise", out.moonrise);
  ReadMember(json, "moonset", out.moonset);
  ReadMember(json, "pop", out.pop);
  ReadMember(json, "predictDate", out.predictDate);
  ReadMember(json, "qpf", out.qpf);
  ReadMember(json, "sunrise", out.sunrise);
  ReadMember(json, "sunset", out.sunset);
  ReadMember(json, "tempDay", out.tempDay);
  ReadMember(json, "tempNight", out.tempNight);
  ReadMember(json, "updatetime", out.updatetime);
  ReadMember(json, "uvi", out.uvi);
  ReadMember(json, "windDegreesDay", out.windDegreesDay);
  ReadMember(json, "windDegreesNight", out.windDegreesNight);
  ReadMember(json, "windDirDay", out.windDirDay);
  ReadMember(json, "windDirNight", out.windDirNight);
  ReadMember(json, "windLevelDay", out.windLevelDay);
  ReadMember(json, "windLevelNight", out.windLevelNight);
  ReadMember(json, "windSpeedDay", out.windSpeedDay);
  ReadMember(json, "windSpeedNight", out.windSpeedNight);
}

void ReadJson(const nlohmann::json& json, DayData15& out) {
  ReadMember(json, "city", out.city);
  ReadMember(json, "forecast", out.forecast);
}

// Six pollutants each have two keys, the plain name and the name with a C appended, for example
// "pm25" and "pm25C". Swapping the two would go unnoticed by the compiler if the members share a
// type.
void ReadJson(const nlohmann::json& json, AirDetail& out) {
  ReadMember(json, "cityName", out.cityName);
  ReadMember(json, "co", out.co);
  ReadMember(json, "coC", out.coC);
  ReadMember(json, "no2", out.no2);
  ReadMember(json, "no2C", out.no2C);
  ReadMember(json, "o3", out.o3);
  ReadMember(json, "o3C", out.o3C);
  ReadMember(json, "pm10", out.pm10);
  ReadMember(json, "pm10C", out.pm10C);
  ReadMember(json, "pm25", out.pm25);
  ReadMember(json, "pm25C", out.pm25C);
  ReadMember(json, "pubtime", out.pubtime);
  ReadMember(json, "rank", out.rank);
  ReadMember(json, "so2", out.so2);
  ReadMember(json, "so2C", out.so2C);
  ReadMember(json, "value", out.value);
}

void ReadJson(const nlohmann::json& json, AirData& out) {
  ReadMember(json, "aqi", out.aqi);
  ReadMember(json, "city", out.city);
}

// The "code" read here belongs to a single entry and is unrelated to the "code" that ReadEnvelope
// takes from the outer answer.
void ReadJson(const nlohmann::json& json, LiveInfos& out) {
  ReadMember(json, "code", out.code);
  ReadMember(json, "day", out.day);
  ReadMember(json, "desc", out.desc);
  ReadMember(json, "level", out.level);
  ReadMember(json, "name", out.name);
  ReadMember(json, "status", out.status);
  ReadMember(json, "updatetime", out.updatetime);
}

// The key starts with a capital D, unlike "date" in HourData.
void ReadJson(const nlohmann::json& json, LifeDetail& out) { ReadMember(json, "Date", out.Date); }

void ReadJson(const nlohmann::json& json, LifeData& out) {
  ReadMember(json, "liveIndex", out.liveIndex);
  ReadMember(json, "city", out.city);
}

// These overloads differ only in the type of out, which lets overload resolution pick the answer
// kind while the work stays in ReadEnvelope.
void ReadJson(const nlohmann::json& json, ReceiveRealWeather& out) { ReadEnvelope(json, out); }
void ReadJson(const nlohmann::json& json, Receive24H& out) { ReadEnvelope(json, out); }
void ReadJson(const nlohmann::json& json, Receive15D& out) { ReadEnvelope(json, out); }
void ReadJson(const nlohmann::json& json, ReveiveAir& out) { ReadEnvelope(json, out); }
void ReadJson(const nlohmann::json& json, ReceiveLife& out) { ReadEnvelope(json, out); }

}  // namespace game
