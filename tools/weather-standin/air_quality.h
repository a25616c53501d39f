#pragma once
// Air quality: pollutant concentrations and the Chinese air quality index
// (AQI) built from them by the national breakpoint tables.

#include "platform/runtime/date_time.h"
#include "tools/weather-standin/weather_model.h"

namespace weatherstandin {

enum class Pollutant { Pm25, Pm10, So2, No2, Co, O3 };

struct Pollutants {
  double pm25;  // µg/m³
  double pm10;  // µg/m³
  double so2;   // µg/m³
  double no2;   // µg/m³
  double co;    // mg/m³
  double o3;    // µg/m³, one-hour value
};

struct AirReading {
  Pollutants concentration;
  Pollutants index;  // the individual index of each pollutant
  int value;         // the AQI: the largest individual index
};

// The individual air quality index of one concentration, rounded up. Above
// the top of the table the last band is extended, so a sandstorm can read
// above 500.
int IndividualIndex(Pollutant pollutant, double concentration);

// The reading for the hour that holds the time.
AirReading AirAt(const WeatherModel& model, const platform::DateTime& time);

}  // namespace weatherstandin
