/*
 * Works out the weather of a place for any day or hour from seeds alone, so the same question gets
 * the same answer and nothing is stored after construction. Day chooses sky, temperatures, rain
 * and wind for a date from the city's seed; Hour takes the day or night period that covers it and
 * varies it with draws of its own; TemperatureAt joins the daily lows and highs into a curve. The
 * district's seed only nudges temperature, position and humidity. Draws are read in sequence, so
 * adding, removing or reordering one changes every later figure from the same generator.
 */
#include "tools/weather-standin/weather_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <utility>

#include "tools/weather-standin/seeded_draws.h"

namespace weatherstandin {
namespace {

using platform::DateTime;
using platform::kTicksPerDay;
using platform::kTicksPerHour;

// Separate streams so that adding a draw to one figure leaves the others as
// they were.
enum Stream : uint64_t { kDayStream = 1, kHourStream, kTemperatureStream, kWetStream, kDistrictStream };

constexpr double kTwoPi = 2 * std::numbers::pi;

// One entry of a choice list. Weights are relative and need not add up to 1.
struct Weighted {
  std::string_view text;
  double weight;
};

const Condition& Pick(SeededDraws& draws, std::span<const Weighted> choices) {
  // Room for 24 choices; a longer list would write past the end. The longest list here has 18, and
  // only the filled part is handed to the draw.
  std::array<double, 24> weights{};
  for (std::size_t i = 0; i < choices.size(); ++i) weights[i] = choices[i].weight;
  return ConditionNamed(choices[draws.Weighted(std::span(weights).first(choices.size()))].text);
}

// Whole days since tick zero, so any time on a date gives the same number.
uint64_t DayIndex(const DateTime& date) { return static_cast<uint64_t>(date.Ticks() / kTicksPerDay); }

// 1 in spring (March to May), when dust storms blow; small otherwise.
double Springness(int month) { return month >= 3 && month <= 5 ? 1.0 : 0.15; }

// The day's mean temperature picks the list: snow up to -1.5, a mix up to 2.5, rain above.
// wetChance feeds the weights of the heaviest rains, so these gather in wet seasons and spells.
const Condition& Precipitation(SeededDraws& draws, double mean, double wetChance, const Climate& climate) {
  if (mean <= -1.5) {
    const std::array<Weighted, 7> snow = {{{"小雪", 4.0},
                                           {"中雪", 2.0},
                                           {"大雪", 0.8},
                                           {"暴雪", 0.2},
                                           {"阵雪", 0.9},
                                           {"小阵雪", 0.7},
                                           {"小到中雪", 0.8}}};
    return Pick(draws, snow);
  }
  if (mean <= 2.5) {
    const double freezingRain = climate.latitude < 33 ? 1.2 : 0.2;
    const std::array<Weighted, 5> mixed = {
        {{"雨夹雪", 3.0}, {"小雪", 1.5}, {"冻雨", freezingRain}, {"冰粒", 0.5}, {"小雨", 1.2}}};
    return Pick(draws, mixed);
  }
  // Heat grows from 0 at a mean of 12 degrees to 1 at 26; 19 gives 0.5. Entries multiplied by
  // heat, such as thunderstorms, get weight 0 at 12 degrees and below.
  const double heat = std::clamp((mean - 12) / 14, 0.0, 1.0);
  const double south = climate.latitude < 30 ? 1.0 : 0.3;
  const double hail = climate.ultraviolet > 1.15 || climate.latitude > 35 ? 2.0 : 0.5;
  const std::array<Weighted, 18> rain = {{
      {"小雨", 4.0},
      {"中雨", 2.0},
      {"大雨", 0.4 + 1.0 * heat},
      {"暴雨", 0.05 + 0.8 * heat * wetChance},
      {"大暴雨", 0.25 * heat * wetChance * south},
      {"特大暴雨", 0.05 * heat * wetChance * south},
      {"阵雨", 1.2 + 1.0 * heat},
      {"小阵雨", 0.8},
      {"强阵雨", 0.4 * heat},
      {"局部阵雨", 0.5 * heat},
      {"雷阵雨", 2.5 * heat},
      {"雷阵雨伴有冰雹", 0.12 * heat},
      {"雷暴", 0.15 * heat},
      {"雷电", 0.12 * heat},
      {"冰雹", 0.04 * heat * hail},
      {"小到中雨", 0.8},
      {"中到大雨", 0.2 + 0.3 * heat},
      {"大到暴雨", 0.25 * heat * wetChance},
  }};
  return Pick(draws, rain);
}

const Condition& DryDay(SeededDraws& draws, const Climate& climate, double mean, double summer, int month) {
  const double winter = 1 - summer;
  // The checks run in order and the first hit wins, so dust comes before haze and haze before fog.
  // With a dustRisk of 1 the chance is 0.14 in April but 0.038 in July.
  if (draws.Chance(climate.dustRisk * (0.02 + 0.12 * Springness(month)))) {
    const std::array<Weighted, 5> dust = {
        {{"浮尘", 3.0}, {"扬沙", 2.5}, {"沙尘暴", 0.7}, {"强沙尘暴", 0.2}, {"尘卷风", 1.5 * summer}}};
    return Pick(draws, dust);
  }
  if (draws.Chance(climate.hazeRisk * (0.04 + 0.25 * winter))) return ConditionNamed("霾");
  if (draws.Chance(climate.fogRisk * (0.03 + 0.10 * winter))) return ConditionNamed(mean < -5 ? "冻雾" : "雾");
  if (mean < -18 && draws.Chance(0.08)) return ConditionNamed("冰针");
  const double dryAir = climate.humidity < 50 ? 0.12 : 0.0;
  // The climate and season shift one draw along a fixed scale from clear to overcast. A draw of
  // 0.30 alone is clear; midsummer adds 0.1, and 0.40 is mostly clear.
  const double cloud = draws.Unit() + climate.overcastBias * 0.35 + 0.1 * summer - dryAir;
  if (cloud < 0.32) return ConditionNamed("晴");
  if (cloud < 0.45) return ConditionNamed("大部晴朗");
  if (cloud < 0.80) return ConditionNamed("多云");
  return ConditionNamed("阴");
}

// One step lighter rain for the night after a wet day.
std::string_view Lighter(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kLighter = {{
      {"特大暴雨", "大暴雨"},
      {"大暴雨", "暴雨"},
      {"暴雨", "大雨"},
      {"大到暴雨", "大雨"},
      {"大雨", "中雨"},
      {"中到大雨", "中雨"},
      {"中雨", "小雨"},
      {"小到中雨", "小雨"},
      {"强阵雨", "阵雨"},
      {"阵雨", "小阵雨"},
      {"局部阵雨", "小阵雨"},
      {"暴雪", "大雪"},
      {"大雪", "中雪"},
      {"中雪", "小雪"},
  }};
  for (const auto& [from, to] : kLighter) {
    if (from == text) return to;
  }
  // Text with no lighter step, such as light rain, comes back unchanged.
  return text;
}

const Condition& NightAfter(SeededDraws& draws, const Condition& day, double mean) {
  // Drawn once before the switch, so every sky uses up the same number of draws and the figures
  // that Day draws afterwards stay in step.
  const double draw = draws.Unit();
  const auto named = [](std::string_view text) -> const Condition& { return ConditionNamed(text); };
  switch (day.sky) {
    case Sky::Rain:
    case Sky::Shower:
      if (draw < 0.45) return day;
      // After heavy rain, a draw of 0.6 gives moderate rain and 0.8 an overcast night.
      if (draw < 0.70) return named(Lighter(day.text));
      return named(draw < 0.85 ? "阴" : "多云");
    case Sky::Thunder:
      if (draw < 0.40) return named("雷阵雨");
      if (draw < 0.70) return named("阵雨");
      return named("多云");
    case Sky::Snow:
      if (draw < 0.50) return named(Lighter(day.text));
      if (draw < 0.70) return named("小雪");
      return named("阴");
    case Sky::Sleet:
      if (draw < 0.50) return day;
      return named(draw < 0.75 ? "阴" : "小雪");
    case Sky::Fog: return draw < 0.60 ? day : named("阴");
    case Sky::Haze: return draw < 0.80 ? day : named("多云");
    case Sky::Dust:
      if (day.text == "沙尘暴" || day.text == "强沙尘暴") return named(draw < 0.5 ? "扬沙" : "浮尘");
      if (day.text == "尘卷风") return named("晴");
      return named(draw < 0.6 ? "浮尘" : "晴");
    case Sky::Overcast:
      if (draw < 0.60) return day;
      if (draw < 0.90) return named("多云");
      // A dry grey day can have a wet night, rain above 2 degrees and snow otherwise. Day
      // therefore checks the night's sky as well for its chance of rain.
      return named(mean > 2 ? "小雨" : "小雪");
    case Sky::Cloudy:
      if (draw < 0.60) return day;
      return named(draw < 0.80 ? "晴" : "阴");
    case Sky::PartlyCloudy: return named(draw < 0.5 ? "晴" : "多云");
    case Sky::Clear:
    case Sky::Ice: return named(draw < 0.7 ? "晴" : "多云");
  }
  return day;
}

// Multiplies the climate's daily range, so cloud and rain bring high and low closer together.
double RangeFactor(Sky sky) {
  switch (sky) {
    case Sky::Clear: return 1.15;
    case Sky::PartlyCloudy: return 1.05;
    case Sky::Cloudy: return 0.9;
    case Sky::Overcast: return 0.6;
    case Sky::Rain: return 0.5;
    case Sky::Shower: return 0.75;
    case Sky::Thunder: return 0.8;
    case Sky::Snow: return 0.55;
    case Sky::Sleet: return 0.45;
    case Sky::Ice: return 1.0;
    case Sky::Fog: return 0.7;
    case Sky::Haze: return 0.8;
    case Sky::Dust: return 0.95;
  }
  return 1.0;
}

// Percentage points added to the climate's humidity.
double HumidityShift(Sky sky) {
  switch (sky) {
    case Sky::Clear: return -8;
    case Sky::PartlyCloudy: return -4;
    case Sky::Cloudy: return 0;
    case Sky::Overcast: return 6;
    case Sky::Rain:
    case Sky::Shower:
    case Sky::Thunder:
    case Sky::Snow:
    case Sky::Sleet: return 12;
    case Sky::Ice: return -5;
    case Sky::Fog: return 18;
    case Sky::Haze: return 8;
    case Sky::Dust: return -20;
  }
  return 0;
}

// How much of the clear-sky UV gets through.
double UvFactor(Sky sky) {
  switch (sky) {
    case Sky::Clear: return 1.0;
    case Sky::PartlyCloudy: return 0.9;
    case Sky::Cloudy: return 0.7;
    case Sky::Overcast: return 0.35;
    case Sky::Rain: return 0.25;
    case Sky::Shower:
    case Sky::Thunder: return 0.5;
    case Sky::Snow:
    case Sky::Sleet: return 0.3;
    case Sky::Ice: return 0.9;
    case Sky::Fog: return 0.4;
    case Sky::Haze: return 0.5;
    case Sky::Dust: return 0.6;
  }
  return 1.0;
}

// The stronger dust events are matched by name first, since all dust shares one sky class. No
// result may be 0, because Day divides by the factor of the day's sky.
double WindFactor(const Condition& condition) {
  if (condition.text == "沙尘暴" || condition.text == "强沙尘暴") return 3.0;
  if (condition.text == "扬沙") return 2.2;
  switch (condition.sky) {
    case Sky::Dust: return 1.3;
    case Sky::Thunder: return 1.5;
    case Sky::Fog:
    case Sky::Ice: return 0.4;
    case Sky::Haze: return 0.5;
    default: return 1.0;
  }
}

// Daily totals of the precipitation classes, mm.
double DailyAmount(SeededDraws& draws, int precipitationClass) {
  static constexpr std::array<std::pair<double, double>, 7> kAmounts = {
      {{0, 0}, {0.5, 9.9}, {10, 24.9}, {25, 49.9}, {50, 99.9}, {100, 249.9}, {250, 320}}};
  // The clamp keeps the class a valid index. Class 3 gives between 25 and 49.9 mm, and class 0
  // gives nothing.
  const auto [low, high] = kAmounts[static_cast<std::size_t>(std::clamp(precipitationClass, 0, 6))];
  return std::round(draws.Between(low, high) * 10) / 10;
}

int UvIndex(double sunElevation, const Climate& climate, Sky sky) {
  // Besides meaning night, a negative elevation must stop here: its sine is negative, and std::pow
  // of that with the exponent 2.5 is not a number.
  if (sunElevation <= 0) return 0;
  // At 30 degrees with ultraviolet 1 this is 11.5 * 0.177, about 2.03. A clear sky reports 2, an
  // overcast one 0.71 rounded to 1.
  const double clearSky = 11.5 * std::pow(std::sin(sunElevation * std::numbers::pi / 180), 2.5) * climate.ultraviolet;
  return static_cast<int>(std::clamp(std::lround(clearSky * UvFactor(sky)), 0L, 16L));
}

// Showers, storms and fog come and go; in the 24-hour forecast each hour gets
// its own sky. Forecast spans ("小到中雨") are day forecasts; an hour reports
// the heavier end.
const Condition& HourSky(SeededDraws& draws, const Condition& period, int hour) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSpans = {
      {{"小到中雨", "中雨"}, {"中到大雨", "大雨"}, {"大到暴雨", "暴雨"}, {"小到中雪", "中雪"}}};
  // These return before the draw below is taken, so such hours use one draw fewer from the
  // caller's generator.
  for (const auto& [span, heavier] : kSpans) {
    if (period.text == span) return ConditionNamed(heavier);
  }
  const double draw = draws.Unit();
  const bool daytime = hour >= 8 && hour < 20;
  if (period.sky == Sky::Thunder) {
    const bool stormHours = hour >= 12 && hour <= 21;
    // Storms keep to 12:00 through 21:59 and even then miss some hours. A stormy period shows as
    // cloudy at 10:00 and as overcast at 23:00.
    if (stormHours && draw < 0.7) return period;
    return ConditionNamed(daytime ? "多云" : "阴");
  }
  if (IsShowery(period)) return draw < 0.55 ? period : ConditionNamed(period.sky == Sky::Snow ? "阴" : "多云");
  if (period.sky == Sky::Fog) {
    // Fog holds overnight and through the 10:00 hour, then lifts until 22:00.
    if (hour <= 10 || hour >= 22) return period;
    return ConditionNamed(draw < 0.5 ? "阴" : "多云");
  }
  if (period.text == "尘卷风") return hour >= 11 && hour <= 18 ? period : ConditionNamed("晴");
  return period;
}

int Visibility(SeededDraws& draws, const Condition& condition) {
  std::pair<double, double> range = {15000, 25000};
  // Named dust events come first because the general dust range further down would be too clear
  // for them.
  if (condition.text == "沙尘暴") range = {500, 1000};
  else if (condition.text == "强沙尘暴") range = {50, 500};
  else if (condition.text == "扬沙") range = {1000, 4000};
  else if (condition.text == "浮尘") range = {3000, 8000};
  else {
    switch (condition.sky) {
      case Sky::Clear: range = {20000, 30000}; break;
      case Sky::PartlyCloudy: range = {18000, 28000}; break;
      case Sky::Cloudy: range = {15000, 25000}; break;
      case Sky::Overcast: range = {10000, 18000}; break;
      // Heavier rain shortens the view: class 1 gives 8 to 16 km, class 4 gives 2 to 4 km. A rain
      // condition must have a class of at least 1, as it is the divisor.
      case Sky::Rain: range = {8000.0 / condition.precipitation, 16000.0 / condition.precipitation}; break;
      case Sky::Shower: range = {6000, 15000}; break;
      case Sky::Thunder: range = {5000, 12000}; break;
      case Sky::Snow: range = {1500, 6000}; break;
      case Sky::Sleet: range = {3000, 8000}; break;
      case Sky::Ice: range = {5000, 10000}; break;
      case Sky::Fog: range = {200, 900}; break;
      case Sky::Haze: range = {1500, 4500}; break;
      case Sky::Dust: range = {5000, 10000}; break;
    }
  }
  // Rounds to whole hundreds; even the lowest draw, 50, becomes 100 and not 0.
  return static_cast<int>(std::lround(draws.Between(range.first, range.second) / 100) * 100);
}

// Blends two compass directions along the shorter way round.
double BlendDirections(double from, double to, double along) {
  // The turn lies between -180 and 180. From 315 to 150 it is fmod(375, 360) - 180 = -165, so
  // halfway along the direction is 232.5, by way of the south-west.
  double turn = std::fmod(to - from + 540, 360) - 180;
  return std::fmod(from + turn * along + 360, 360);
}

// Adding 360 before fmod keeps the result from going negative: 10 degrees turned by -30 gives 340.
Wind Turned(Wind wind, double degrees, double speedFactor) {
  return {std::fmod(wind.degrees + degrees + 360, 360), wind.speed * speedFactor};
}

}  // namespace

// Runs from 0 on day 17 of the year to 1 near day 200, passing 0.5 around day 108.
double Summerness(const DateTime& date) {
  // Mid-January is the coldest point of the year in China, mid-July the warmest.
  return (1 - std::cos(kTwoPi * (date.DayOfYear() - 17) / 365.25)) / 2;
}

int WindForce(double speed) {
  // Each entry is the first speed that no longer belongs to its force: 3.3 is force 2, 3.4 is
  // force 3. Anything from 32.7 up is force 12.
  static constexpr std::array<double, 12> kUpperSpeeds = {0.3,  1.6,  3.4,  5.5,  8.0,  10.8,
                                                          13.9, 17.2, 20.8, 24.5, 28.5, 32.7};
  for (std::size_t force = 0; force < kUpperSpeeds.size(); ++force) {
    if (speed < kUpperSpeeds[force]) return static_cast<int>(force);
  }
  return 12;
}

const char* CompassCode(double degrees) {
  static constexpr std::array<const char*, 16> kCodes = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                         "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // The added 11.25, half a sector, centres each code on its direction: 350 becomes 1.25 and falls
  // in N. The extra 360 makes negative angles work, so -90 gives W.
  const double turned = std::fmod(std::fmod(degrees, 360) + 360 + 11.25, 360);
  return kCodes[static_cast<std::size_t>(turned / 22.5) % 16];
}

// The initialisers read place_, not place, which has been moved from; place_ must therefore stay
// declared before the other members. The city seed leaves the district out, so all districts of a
// city share one sky.
WeatherModel::WeatherModel(Place place)
    : place_(std::move(place)),
      climate_(&ClimateOf(place_.province, place_.city)),
      citySeed_(CombineSeed({HashText(place_.province), HashText(place_.city)})),
      districtSeed_(CombineSeed({HashText(place_.cityId), kDistrictStream})) {
  SeededDraws district(districtSeed_);
  temperatureOffset_ = district.Between(-1.2, 1.2);
  latitude_ = climate_->latitude + district.Between(-0.3, 0.3);
  longitude_ = climate_->longitude + district.Between(-0.3, 0.3);
}

double WeatherModel::SeasonalMean(const DateTime& date) const {
  const double summer = Summerness(date);
  // A straight blend by season: January -4 and July 26 give 11 at a Summerness of 0.5, plus the
  // district's offset.
  return climate_->januaryMean + (climate_->julyMean - climate_->januaryMean) * summer + temperatureOffset_;
}

double WeatherModel::WetDayChance(const DateTime& date) const {
  // 1 in the climate's wettest month and 0 six months away. The cosine wraps round the year, so
  // December and January are neighbours.
  const double wetSeason = (1 + std::cos(kTwoPi * (date.Month() - climate_->wetMonth) / 12)) / 2;
  const double chance = climate_->dryRainChance + (climate_->wetRainChance - climate_->dryRainChance) * wetSeason;
  // Wet and dry spells: a slow noise raises and lowers the odds for days on end.
  const double spell = SmoothNoise(CombineSeed({citySeed_, kWetStream}), static_cast<double>(DayIndex(date)) / 3.0);
  // A base chance of 0.3 becomes 0.51 at a spell of 1 and 0.09 at -1. The upper limit leaves room
  // for a dry day even in the wettest spell.
  return std::clamp(chance * (1 + 0.7 * spell), 0.0, 0.9);
}

DayWeather WeatherModel::Day(const DateTime& when) const {
  const DateTime date = when.Date();
  const uint64_t dayIndex = DayIndex(date);
  SeededDraws draws(CombineSeed({citySeed_, dayIndex, kDayStream}));
  // The district has its own generator, so its draw for humidity cannot disturb the sequence that
  // decides the city's sky.
  SeededDraws local(CombineSeed({districtSeed_, dayIndex, kDayStream}));
  const Climate& climate = *climate_;
  const double summer = Summerness(date);
  const double winter = 1 - summer;

  // Warm and cold spells last a few days and are strongest in the northern winter.
  const double spellSize = 1.8 + 2.2 * winter * (climate.latitude > 33 ? 1.0 : 0.5);
  const double spell = SmoothNoise(CombineSeed({citySeed_, kTemperatureStream}), static_cast<double>(dayIndex) / 4.0);
  // spellSize is 4.0 in the depth of a northern winter, 2.9 in a southern one and 1.8 at
  // midsummer.
  const double anomaly = spellSize * spell + draws.Between(-0.8, 0.8);
  double mean = SeasonalMean(date) + anomaly;

  // The sky is the city's: it is chosen from the city's temperature, not the
  // district's, so one district cannot have snow while its neighbour has rain.
  const double cityMean = mean - temperatureOffset_;
  const double wetChance = WetDayChance(date);
  // The two branches take different numbers of draws, so everything drawn below depends on which
  // was chosen. The references are later stored as pointers, so the conditions must outlive the
  // returned DayWeather.
  const Condition& day = draws.Chance(wetChance) ? Precipitation(draws, cityMean, wetChance, climate)
                                                 : DryDay(draws, climate, cityMean, summer, date.Month());
  const Condition& night = NightAfter(draws, day, cityMean);

  // Rain cools a warm day; a grey sky keeps highs and lows close together.
  mean -= 0.5 * std::max(day.precipitation, night.precipitation) * summer;
  const double range = climate.dailyRange * RangeFactor(day.sky) * draws.Between(0.85, 1.15);
  int high = static_cast<int>(std::lround(mean + range / 2));
  const int low = static_cast<int>(std::lround(mean - range / 2));
  // Rounding can make the two equal: a mean of 5.0 with a range of 0.8 gives 5 and 5, so the high
  // is raised to 6.
  if (high <= low) high = low + 1;

  // Climates with a marked wet season swing 10 points either way between winter and summer, the
  // rest only 4.
  const double monsoon = climate.wetRainChance - climate.dryRainChance > 0.25 ? 1.0 : 0.4;
  const double humidity = climate.humidity + 20 * (summer - 0.5) * monsoon +
                          std::max(HumidityShift(day.sky), HumidityShift(night.sky)) + local.Between(-6, 6);

  int pop = 0;
  // A wet day of class 1 starts from 68; from class 5 the sum reaches 100 and is held at 98. The
  // order matters, since a wet night raises the figure only when the day is dry.
  if (IsWet(day)) pop = std::min(98, 60 + 8 * day.precipitation + draws.IntBetween(0, 10));
  else if (IsWet(night)) pop = draws.IntBetween(50, 70);
  else if (day.sky == Sky::Overcast) pop = draws.IntBetween(20, 40);
  else if (day.sky == Sky::Cloudy) pop = draws.IntBetween(5, 20);
  else pop = draws.IntBetween(0, 10);

  const double qpf = DailyAmount(draws, std::max(day.precipitation, night.precipitation));

  // Winter monsoon from the north-west, summer monsoon from the south-east.
  const double prevailing = BlendDirections(315, 150, summer);
  // One day in four or so the wind ignores the season. Otherwise it strays up to 55 degrees from
  // the prevailing direction, which can pass 360 and is wrapped below.
  const double dayDirection = draws.Chance(0.25) ? draws.Between(0, 360) : prevailing + draws.Between(-55, 55);
  const double springGusts = date.Month() >= 3 && date.Month() <= 5 ? 1.25 : 1.0;
  const Wind dayWind{std::fmod(dayDirection + 360, 360),
                     climate.windSpeed * springGusts * draws.Between(0.55, 1.6) * WindFactor(day)};
  // dayWind already contains the day sky's factor, so it is divided out before the night's goes
  // in. A dust storm followed by blowing sand scales by 2.2 / 3.0 on top of the usual evening
  // drop.
  const Wind nightWind =
      Turned(dayWind, draws.Between(-30, 30), draws.Between(0.55, 0.9) * WindFactor(night) / WindFactor(day));

  const SunTimes sun = SunTimesOn(date, latitude_, longitude_);
  // Midway between sunrise and sunset the sun stands highest, so the day's UV figure is its peak.
  const DateTime solarNoon = sun.rise + platform::TimeSpan((sun.set - sun.rise).Ticks() / 2);
  const int uvi = UvIndex(SunElevation(solarNoon, latitude_, longitude_), climate, day.sky);

  return DayWeather{
      date, &day, &night,  high,      low, mean, anomaly, static_cast<int>(std::clamp(std::lround(humidity), 8L, 98L)),
      pop,  qpf,  dayWind, nightWind, uvi, sun};
}

double WeatherModel::TemperatureAt(const DateTime& time) const {
  const DateTime date = time.Date();
  const double hours = static_cast<double>(time.TimeOfDay().Ticks()) / kTicksPerHour;
  // A half cosine, flat at both ends, so the pieces meet at the low and the high without a kink.
  const auto ease = [](double from, double to, double along) {
    return from + (to - from) * (1 - std::cos(std::numbers::pi * along)) / 2;
  };
  constexpr double kLowHour = 5;
  constexpr double kHighHour = 14;
  // Until 05:00 the air is still cooling from yesterday's 14:00 high, a stretch of 15 hours. At
  // 02:00 it is (2 + 10) / 15 = 0.8 of the way along.
  if (hours < kLowHour) {
    const DayWeather yesterday = Day(date.AddDays(-1));
    return ease(yesterday.high, Day(date).low, (hours + 24 - kHighHour) / (24 - kHighHour + kLowHour));
  }
  const DayWeather today = Day(date);
  if (hours <= kHighHour) return ease(today.low, today.high, (hours - kLowHour) / (kHighHour - kLowHour));
  // Aims at tomorrow's low over the same 15 hours, so the curve meets the early-morning branch at
  // midnight: both stand at 10 / 15 there.
  return ease(today.high, Day(date.AddDays(1)).low, (hours - kHighHour) / (24 - kHighHour + kLowHour));
}

HourWeather WeatherModel::Hour(const DateTime& when) const {
  // Cut to the full hour, so every minute of an hour gives the same weather.
  const DateTime time = DateTime::FromTicks(when.Ticks() / kTicksPerHour * kTicksPerHour, when.Kind());
  const int hour = time.Hour();
  const DayWeather today = Day(time);
  // The night before 08:00 belongs to the previous day's forecast.
  const bool daytime = hour >= 8 && hour < 20;
  // 03:00 on 10 May takes its sky and wind from the night of 9 May, while humidity and pressure
  // below still use 10 May's figures.
  const DayWeather period = hour < 8 ? Day(time.AddDays(-1)) : today;
  const Condition& periodSky = daytime ? *period.dayCondition : *period.nightCondition;
  const Wind periodWind = daytime ? period.dayWind : period.nightWind;

  // Seeded by the city and the absolute hour, so districts agree on the hour's sky. HourSky reads
  // first from this generator, and the figures below follow in order.
  SeededDraws draws(CombineSeed({citySeed_, static_cast<uint64_t>(time.Ticks() / kTicksPerHour), kHourStream}));
  const Condition& condition = HourSky(draws, periodSky, hour);
  const Climate& climate = *climate_;
  const double summer = Summerness(time);

  const int temperature = static_cast<int>(std::lround(TemperatureAt(time)));
  // Air is dampest at dawn and driest in the early afternoon.
  double humidity = today.humidity + 12 * std::cos(kTwoPi * (hour - 5) / 24) + (IsWet(condition) ? 8 : 0);
  humidity += draws.Between(-3, 3);

  int pop = 0;
  double qpf = 0;
  if (IsWet(condition)) {
    pop = std::min(98, 55 + 8 * condition.precipitation + draws.IntBetween(0, 15));
    // Spreads the day's total, taken as at least 1 mm, over 14 hours: 28 mm gives 2 mm an hour,
    // varied between 0.8 and 3.2. The floor of 0.1 keeps a wet hour from reporting no rain.
    qpf = std::max(0.1, std::round(std::max(period.qpf, 1.0) / 14 * draws.Between(0.4, 1.6) * 10) / 10);
  } else {
    // A dry hour keeps a quarter of its period's chance: 80 gives 20 plus a small draw.
    pop = std::min(40, period.pop / 4 + draws.IntBetween(0, 5));
  }
  const double snow = condition.sky == Sky::Snow || condition.sky == Sky::Sleet ? qpf : 0;

  // Strongest at 14:00 with 1.3, weakest at 02:00 with 0.7.
  const double afternoonWind = 1 + 0.3 * std::cos(kTwoPi * (hour - 14) / 24);
  const Wind wind = condition.text == "尘卷风"
                        ? Wind{draws.Between(0, 360), periodWind.speed * 1.6}
                        : Turned(periodWind, draws.Between(-20, 20), afternoonWind * draws.Between(0.85, 1.15));

  // Summer, warm spells and rain lower the pressure. The doubled angle makes two waves a day, with
  // peaks at 10:00 and 22:00 and dips at 04:00 and 16:00.
  const double pressure = climate.pressure * (1 + 0.008 * (0.5 - summer)) - 0.8 * today.anomaly +
                          1.0 * std::cos(2 * kTwoPi * (hour - 10) / 24) - (IsWet(condition) ? 4 : 0) +
                          draws.Between(-0.5, 0.5);

  double realFeel = temperature;
  // Damp air makes heat feel worse and wind makes cold feel worse. At 30 degrees and 76 percent it
  // feels like 33; at 0 degrees a wind speed of 5 takes off 4.5.
  if (temperature >= 26) realFeel += (humidity - 40) / 12;
  else if (temperature <= 10) realFeel -= wind.speed * 0.9;
  else realFeel += (humidity - 60) / 30 - wind.speed * 0.3;

  // The sun is measured at half past, so the UV index stands for the middle of the hour and not
  // its start.
  const double elevation = SunElevation(time.AddMinutes(30), latitude_, longitude_);
  return HourWeather{time,
                     &condition,
                     temperature,
                     static_cast<int>(std::lround(realFeel)),
                     static_cast<int>(std::clamp(std::lround(humidity), 8L, 100L)),
                     pop,
                     qpf,
                     snow,
                     static_cast<int>(std::lround(pressure)),
                     UvIndex(elevation, climate, condition.sky),
                     wind,
                     Visibility(draws, condition)};
}

}  // namespace weatherstandin
