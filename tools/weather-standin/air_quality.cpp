/*
 * Derives an hour's air quality from the modelled weather. AirAt takes the hour, the day and the
 * climate from the model, builds six concentrations out of seasonal, daily and weather factors,
 * and scales them with draws seeded by city, hour and stream number. The concentrations are
 * rounded first, then IndividualIndex maps each to its own index by linear interpolation, and the
 * largest becomes the overall value.
 */
#include "tools/weather-standin/air_quality.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/weather-standin/seeded_draws.h"

namespace weatherstandin {
namespace {

using platform::DateTime;

constexpr std::array<double, 8> kIndexSteps = {0, 50, 100, 150, 200, 300, 400, 500};

// Concentration breakpoints (24-hour values, ozone one-hour), as published
// with the index.
const std::array<double, 8>& Breakpoints(Pollutant pollutant) {
  // Each entry pairs with the one at the same position in kIndexSteps: a PM2.5 value of 35 gives
  // index 50, and 75 gives 100. The arrays are static, so the returned reference stays valid.
  static constexpr std::array<double, 8> kPm25 = {0, 35, 75, 115, 150, 250, 350, 500};
  static constexpr std::array<double, 8> kPm10 = {0, 50, 150, 250, 350, 420, 500, 600};
  static constexpr std::array<double, 8> kSo2 = {0, 50, 150, 475, 800, 1600, 2100, 2620};
  static constexpr std::array<double, 8> kNo2 = {0, 40, 80, 180, 280, 565, 750, 940};
  static constexpr std::array<double, 8> kCo = {0, 2, 4, 14, 24, 36, 48, 60};
  static constexpr std::array<double, 8> kO3 = {0, 160, 200, 300, 400, 800, 1000, 1200};
  switch (pollutant) {
    case Pollutant::Pm25: return kPm25;
    case Pollutant::Pm10: return kPm10;
    case Pollutant::So2: return kSo2;
    case Pollutant::No2: return kNo2;
    case Pollutant::Co: return kCo;
    case Pollutant::O3: return kO3;
  }
  // Reached only by a value outside the enumeration, as each named pollutant returns above.
  return kPm25;
}

enum Stream : uint64_t { kAirStream = 11, kStagnationStream };

// Extra coarse dust the dust conditions lift into the air, µg/m³.
double DustLoad(SeededDraws& draws, const Condition& condition) {
  // The text decides here, not the sky. A text that matches none of these adds nothing and takes
  // no draw.
  if (condition.text == "浮尘") return draws.Between(150, 300);
  if (condition.text == "扬沙") return draws.Between(250, 500);
  if (condition.text == "沙尘暴") return draws.Between(500, 900);
  if (condition.text == "强沙尘暴") return draws.Between(900, 1600);
  if (condition.text == "尘卷风") return draws.Between(80, 200);
  return 0;
}

// Factor on the fine particles: above 1 they gather, below 1 they are washed out. It also reaches
// PM10, which is computed from PM2.5.
double Washout(Sky sky) {
  switch (sky) {
    case Sky::Haze: return 3.0;
    case Sky::Fog: return 1.4;
    case Sky::Dust: return 1.5;
    case Sky::Rain:
    case Sky::Shower:
    case Sky::Thunder:
    case Sky::Snow:
    case Sky::Sleet: return 0.55;
    default: return 1.0;
  }
}

}  // namespace

int IndividualIndex(Pollutant pollutant, double concentration) {
  const std::array<double, 8>& steps = Breakpoints(pollutant);
  if (concentration <= 0) return 0;
  // band is the upper end of the interval, and stopping at the last entry makes larger values
  // extend the final band. PM2.5 of 100 lies between 75 and 115, so the index is 100 + 50 / 40 *
  // 25 = 131.25, returned as 132. A value of exactly 75 stays in the lower band and gives 100.
  std::size_t band = 1;
  while (band < steps.size() - 1 && concentration > steps[band]) ++band;
  const double index = kIndexSteps[band - 1] + (kIndexSteps[band] - kIndexSteps[band - 1]) /
                                                   (steps[band] - steps[band - 1]) * (concentration - steps[band - 1]);
  // Rounded to a whole number first so that float noise cannot push an exact
  // breakpoint into the band above.
  return static_cast<int>(std::ceil(std::round(index * 1e6) / 1e6));
}

AirReading AirAt(const WeatherModel& model, const DateTime& time) {
  const HourWeather hour = model.Hour(time);
  const DayWeather day = model.Day(time);
  const Climate& climate = model.GetClimate();
  // A running count of hours, so the same hour of the day on two dates gives different seed input.
  const auto hourIndex = static_cast<uint64_t>(hour.time.Ticks() / platform::kTicksPerHour);
  SeededDraws draws(CombineSeed({model.CitySeed(), hourIndex, kAirStream}));
  const double winter = 1 - Summerness(time);
  const double h = hour.time.Hour();
  constexpr double kTwoPi = 2 * std::numbers::pi;

  // Fine particles build up over calm winter days and wash out in rain.
  const double stagnation =
      std::exp(0.45 * SmoothNoise(CombineSeed({model.CitySeed(), kStagnationStream}),
                                  static_cast<double>(day.date.Ticks() / platform::kTicksPerDay) / 2.5));
  // The lower limit of 0.5 prevents a division by zero in still air. A speed of 2.5 gives 1; 5 or
  // more gives about 0.71, and very light wind about 1.22.
  const double calm = std::sqrt(std::clamp(2.5 / std::max(hour.wind.speed, 0.5), 0.5, 1.5));
  // Highest at 22:00 with 1.15 and lowest at 10:00 with 0.85.
  const double evening = 1 + 0.15 * std::cos(kTwoPi * (h - 22) / 24);
  double pm25 = (12 + climate.hazeRisk * (20 + 70 * winter)) * stagnation * Washout(hour.condition->sky) * calm *
                evening * draws.Between(0.9, 1.1);
  // The floor of 115 is the breakpoint for index 150, so an hour of haze cannot read as clean air.
  if (hour.condition->sky == Sky::Haze) pm25 = std::max(pm25, draws.Between(115, 160));
  const double pm10 = pm25 * draws.Between(1.4, 1.9) + 15 * climate.dustRisk + DustLoad(draws, *hour.condition);

  // The 12-hour period gives two peaks of 1.25, at 8:00 and 20:00, and two lows of 0.75, at 2:00
  // and 14:00.
  const double rushHours = 1 + 0.25 * std::cos(kTwoPi * (h - 8) / 12);
  const double so2 = (3 + 18 * climate.hazeRisk * winter) * draws.Between(0.6, 1.4);
  const double no2 = (12 + 30 * climate.hazeRisk + 10 * winter) * rushHours * draws.Between(0.7, 1.3);
  const double co = (0.3 + 1.3 * climate.hazeRisk * winter) * std::sqrt(stagnation) * draws.Between(0.8, 1.2);

  // Ozone forms in sunshine: afternoons of clear summer days.
  const double sun = std::max(0.0, SunElevation(hour.time.AddMinutes(30), model.Latitude(), model.Longitude())) / 90;
  const double clearSky = hour.condition->sky == Sky::Clear || hour.condition->sky == Sky::PartlyCloudy ? 1.0
                          : hour.condition->sky == Sky::Cloudy                                          ? 0.8
                                                                                                        : 0.4;
  // With the sun at or below the horizon only the base of 25 is left. Summerness 1, a sun 60
  // degrees high and a clear sky give about 152 before the draw.
  const double o3 = (25 + 190 * Summerness(time) * sun * clearSky) * draws.Between(0.8, 1.2);

  // Rounding comes before the index, so each index belongs to the concentration reported beside
  // it. CO keeps one decimal because its first bands are only 2 wide.
  const auto rounded = [](double value, double step) { return std::round(value / step) * step; };
  const Pollutants concentration = {rounded(pm25, 1), rounded(pm10, 1), rounded(so2, 1),
                                    rounded(no2, 1),  rounded(co, 0.1), rounded(o3, 1)};
  const Pollutants index = {
      static_cast<double>(IndividualIndex(Pollutant::Pm25, concentration.pm25)),
      static_cast<double>(IndividualIndex(Pollutant::Pm10, concentration.pm10)),
      static_cast<double>(IndividualIndex(Pollutant::So2, concentration.so2)),
      static_cast<double>(IndividualIndex(Pollutant::No2, concentration.no2)),
      static_cast<double>(IndividualIndex(Pollutant::Co, concentration.co)),
      static_cast<double>(IndividualIndex(Pollutant::O3, concentration.o3)),
  };
  const double value = std::max({index.pm25, index.pm10, index.so2, index.no2, index.co, index.o3});
  return AirReading{concentration, index, static_cast<int>(value)};
}

}  // namespace weatherstandin
