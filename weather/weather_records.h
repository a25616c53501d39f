#pragma once
// The weather service's answers. Every kind has the same envelope (`code`,
// `msg`, `rc`, `data`); only `data` differs. Field names are the JSON keys,
// case included (`HourData.windlevel` but `WeatherData.windLevel`). Numbers
// such as temperatures arrive as strings; the int fields are JSON numbers.
// A nested record the answer lacks (or sends as null) is none.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct RC {
  int c = 0;
  std::string p;

  friend bool operator==(const RC&, const RC&) = default;
};

struct City {
  int cityId = 0;
  std::string counname;
  std::string ianatimezone;
  std::string name;
  std::string pname;
  std::string secondaryname;
  std::string timezone;

  friend bool operator==(const City&, const City&) = default;
};

// The current conditions of the real-time answer.
struct WeatherData {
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

  friend bool operator==(const WeatherData&, const WeatherData&) = default;
};

struct RealTimeData {
  std::optional<City> city;
  std::optional<WeatherData> condition;

  friend bool operator==(const RealTimeData&, const RealTimeData&) = default;
};

// One hour of the 24-hour forecast.
struct HourData {
  std::string condition;
  std::string conditionId;
  std::string date;
  std::string hour;
  std::string humidity;
  std::string iconDay;
  std::string iconNight;
  std::string pop;
  std::string pressure;
  std::string qpf;
  std::string realFeel;
  std::string snow;
  std::string temp;
  std::string updatetime;
  std::string uvi;
  std::string windDegrees;
  std::string windDir;
  std::string windSpeed;
  std::string windlevel;

  friend bool operator==(const HourData&, const HourData&) = default;
};

struct HourData24 {
  std::optional<City> city;
  std::vector<HourData> hourly;

  friend bool operator==(const HourData24&, const HourData24&) = default;
};

// One day of the 15-day forecast.
struct DayData {
  std::string conditionDay;
  std::string conditionIdDay;
  std::string conditionIdNight;
  std::string conditionNight;
  std::string humidity;
  std::string moonphase;
  std::string moonrise;
  std::string moonset;
  std::string pop;
  std::string predictDate;
  std::string qpf;
  std::string sunrise;
  std::string sunset;
  std::string tempDay;
  std::string tempNight;
  std::string updatetime;
  std::string uvi;
  std::string windDegreesDay;
  std::string windDegreesNight;
  std::string windDirDay;
  std::string windDirNight;
  std::string windLevelDay;
  std::string windLevelNight;
  std::string windSpeedDay;
  std::string windSpeedNight;

  friend bool operator==(const DayData&, const DayData&) = default;
};

struct DayData15 {
  std::optional<City> city;
  std::vector<DayData> forecast;

  friend bool operator==(const DayData15&, const DayData15&) = default;
};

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

  friend bool operator==(const AirDetail&, const AirDetail&) = default;
};

struct AirData {
  std::optional<AirDetail> aqi;
  std::optional<City> city;

  friend bool operator==(const AirData&, const AirData&) = default;
};

struct LiveInfos {
  int code = 0;
  std::string day;
  std::string desc;
  std::string level;
  std::string name;
  std::string status;
  std::string updatetime;

  friend bool operator==(const LiveInfos&, const LiveInfos&) = default;
};

// The service keys the indices by date; the client renames today's key to
// "Date" before reading (RewriteLifeDate), so only today's indices are read.
struct LifeDetail {
  std::vector<LiveInfos> Date;

  friend bool operator==(const LifeDetail&, const LifeDetail&) = default;
};

struct LifeData {
  std::optional<LifeDetail> liveIndex;
  std::optional<City> city;

  friend bool operator==(const LifeData&, const LifeData&) = default;
};

template <class Data>
struct WeatherAnswer {
  int code = 0;
  std::string msg;
  std::optional<RC> rc;
  std::optional<Data> data;

  friend bool operator==(const WeatherAnswer&, const WeatherAnswer&) = default;
};

using ReceiveRealWeather = WeatherAnswer<RealTimeData>;
using Receive24H = WeatherAnswer<HourData24>;
using Receive15D = WeatherAnswer<DayData15>;
using ReveiveAir = WeatherAnswer<AirData>;
using ReceiveLife = WeatherAnswer<LifeData>;

void ReadJson(const nlohmann::json& json, RC& out);
void ReadJson(const nlohmann::json& json, City& out);
void ReadJson(const nlohmann::json& json, WeatherData& out);
void ReadJson(const nlohmann::json& json, RealTimeData& out);
void ReadJson(const nlohmann::json& json, HourData& out);
void ReadJson(const nlohmann::json& json, HourData24& out);
void ReadJson(const nlohmann::json& json, DayData& out);
void ReadJson(const nlohmann::json& json, DayData15& out);
void ReadJson(const nlohmann::json& json, AirDetail& out);
void ReadJson(const nlohmann::json& json, AirData& out);
void ReadJson(const nlohmann::json& json, LiveInfos& out);
void ReadJson(const nlohmann::json& json, LifeDetail& out);
void ReadJson(const nlohmann::json& json, LifeData& out);
void ReadJson(const nlohmann::json& json, ReceiveRealWeather& out);
void ReadJson(const nlohmann::json& json, Receive24H& out);
void ReadJson(const nlohmann::json& json, Receive15D& out);
void ReadJson(const nlohmann::json& json, ReveiveAir& out);
void ReadJson(const nlohmann::json& json, ReceiveLife& out);

}  // namespace game
