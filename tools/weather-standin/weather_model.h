#pragma once
// The weather of one place, day by day and hour by hour.
//
// Everything follows from the place and the date: the climate of the region
// sets the season's temperatures, wet-day odds, dust, haze and fog; seeded
// draws decide each day. Draws for the large-scale weather are seeded by the
// city, so the districts of one city share their rainy days; each district
// adds its own small temperature offset. Asking again for the same day or
// hour gives the same weather.

#include <cstdint>

#include "platform/runtime/date_time.h"
#include "tools/weather-standin/climate.h"
#include "tools/weather-standin/conditions.h"
#include "tools/weather-standin/place.h"
#include "tools/weather-standin/sky.h"

namespace weatherstandin {

struct Wind {
  double degrees;  // where it blows from, 0 = north
  double speed;    // m/s
};

struct DayWeather {
  platform::DateTime date;  // midnight
  const Condition* dayCondition;
  const Condition* nightCondition;
  int high;  // °C
  int low;   // °C, the night's low
  double meanTemperature;
  double anomaly;  // departure of the mean from the season's normal, °C
  int humidity;    // %
  int pop;         // chance of precipitation, %
  double qpf;      // precipitation over the day, mm
  Wind dayWind;
  Wind nightWind;
  int uvi;  // the day's peak UV index
  SunTimes sun;
};

struct HourWeather {
  platform::DateTime time;  // start of the hour
  const Condition* condition;
  int temperature;  // °C
  int realFeel;     // °C
  int humidity;     // %
  int pop;          // %
  double qpf;       // mm in the hour
  double snow;      // mm of snow (water) in the hour
  int pressure;     // hPa
  int uvi;
  Wind wind;
  int visibility;  // m
};

class WeatherModel {
 public:
  explicit WeatherModel(Place place);

  const Place& GetPlace() const { return place_; }
  const Climate& GetClimate() const { return *climate_; }
  double Latitude() const { return latitude_; }
  double Longitude() const { return longitude_; }
  // Seed for draws that belong to this city (air quality, life indices).
  uint64_t CitySeed() const { return citySeed_; }

  // Any time of the day gives that day.
  DayWeather Day(const platform::DateTime& date) const;
  // Any time within the hour gives that hour.
  HourWeather Hour(const platform::DateTime& time) const;

  // The temperature at a time, following a smooth daily curve from each
  // night's low (05:00) to the day's high (14:00).
  double TemperatureAt(const platform::DateTime& time) const;

 private:
  double SeasonalMean(const platform::DateTime& date) const;
  double WetDayChance(const platform::DateTime& date) const;

  Place place_;
  const Climate* climate_;
  double latitude_;
  double longitude_;
  double temperatureOffset_;  // this district against the region's station
  uint64_t citySeed_;
  uint64_t districtSeed_;
};

// Beaufort force of a wind speed in m/s.
int WindForce(double speed);

// 16-point compass code ("N", "NNE" ... "NNW") of a wind direction.
const char* CompassCode(double degrees);

// 0 in mid-January, 1 in mid-July.
double Summerness(const platform::DateTime& date);

}  // namespace weatherstandin
