#pragma once
// Life indices: everyday advice (catching a cold, washing the car, sun
// protection ...) read from one day's weather.

#include <string_view>
#include <vector>

#include "tools/weather-standin/air_quality.h"
#include "tools/weather-standin/weather_model.h"

namespace weatherstandin {

struct LifeIndex {
  int code;
  std::string_view name;    // "感冒指数"
  int level;                // 1 = the first status of the index
  std::string_view status;  // "少发"
  std::string_view desc;
};

// The indices of a day, given the day after it (washing the car depends on
// tomorrow's rain) and the day's air.
std::vector<LifeIndex> LifeIndicesFor(const DayWeather& day, const DayWeather& nextDay, const AirReading& air);

}  // namespace weatherstandin
