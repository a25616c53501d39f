#pragma once
// The climate of a place, from its province and, for provinces that span
// very different climates (plateaus, deserts, the far north), its city.
// Figures are rounded climate normals of a representative station.

#include <string_view>

namespace weatherstandin {

struct Climate {
  std::string_view region;  // the province or city the figures describe
  double latitude;          // degrees north
  double longitude;         // degrees east
  double januaryMean;       // daily mean temperature in January, °C
  double julyMean;          // daily mean temperature in July, °C
  double dailyRange;        // high minus low on a fair day, °C
  double humidity;          // mean relative humidity, %
  double dryRainChance;     // chance of a wet day in the driest month
  double wetRainChance;     // chance of a wet day in the wettest month
  int wetMonth;             // the wettest month, 1-12
  double dustRisk;          // 0-1: how prone to blowing dust (mostly spring)
  double hazeRisk;          // 0-1: how prone to winter haze
  double fogRisk;           // 0-1: how prone to fog
  double pressure;          // mean station pressure, hPa (low on plateaus)
  double windSpeed;         // typical wind speed, m/s
  double overcastBias;      // 0-1: extra tendency to grey skies
  double ultraviolet;       // altitude factor on the UV index, 1 at sea level
};

// The climate for a province and city name as the city table spells them
// ("黑龙江省", "大兴安岭地区"). Names are matched by their short form, so
// "北京" and "北京市" agree. An unknown province gets a mid-latitude inland
// climate (central China), so every place has one.
const Climate& ClimateOf(std::string_view province, std::string_view city);

// True when the province is in the table.
bool IsKnownProvince(std::string_view province);

}  // namespace weatherstandin
