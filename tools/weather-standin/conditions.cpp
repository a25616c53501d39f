/*
 * Holds the fixed catalogue of weather conditions and answers questions about its rows. Lookups
 * compare the Chinese text with each row in turn, and the references and the span handed out point
 * into a constant array, so callers may keep them for the life of the program. Wetness is read
 * from the precipitation class alone, while showery weather is mostly recognised by its sky group.
 */
#include "tools/weather-standin/conditions.h"

#include <array>
#include <stdexcept>
#include <string>

namespace weatherstandin {
namespace {

// The array size is deduced, so a row can be added without touching a count. Ids have gaps (23 is
// followed by 26, 29 and 35), so a row's position must not be used as its id. Each text has to
// stay unique, because the lookup returns the first match.
constexpr std::array kConditions = {
    Condition{"晴", 0, 30, Sky::Clear, 0},
    Condition{"多云", 1, 31, Sky::Cloudy, 0},
    Condition{"阴", 2, 2, Sky::Overcast, 0},
    Condition{"阵雨", 3, 33, Sky::Shower, 1},
    Condition{"雷阵雨", 4, 4, Sky::Thunder, 2},
    Condition{"雷阵雨伴有冰雹", 5, 5, Sky::Thunder, 3},
    Condition{"雨夹雪", 6, 6, Sky::Sleet, 1},
    Condition{"小雨", 7, 7, Sky::Rain, 1},
    Condition{"中雨", 8, 8, Sky::Rain, 2},
    Condition{"大雨", 9, 9, Sky::Rain, 3},
    Condition{"暴雨", 10, 10, Sky::Rain, 4},
    Condition{"大暴雨", 11, 11, Sky::Rain, 5},
    Condition{"特大暴雨", 12, 12, Sky::Rain, 6},
    Condition{"阵雪", 13, 34, Sky::Snow, 1},
    Condition{"小雪", 14, 14, Sky::Snow, 1},
    Condition{"中雪", 15, 15, Sky::Snow, 2},
    Condition{"大雪", 16, 16, Sky::Snow, 3},
    Condition{"暴雪", 17, 17, Sky::Snow, 4},
    Condition{"雾", 18, 18, Sky::Fog, 0},
    Condition{"冻雨", 19, 19, Sky::Sleet, 2},
    Condition{"沙尘暴", 20, 20, Sky::Dust, 0},
    Condition{"小到中雨", 21, 21, Sky::Rain, 2},
    Condition{"中到大雨", 22, 22, Sky::Rain, 3},
    Condition{"大到暴雨", 23, 23, Sky::Rain, 4},
    Condition{"小到中雪", 26, 26, Sky::Snow, 2},
    Condition{"浮尘", 29, 29, Sky::Dust, 0},
    Condition{"扬沙", 35, 35, Sky::Dust, 0},
    Condition{"强沙尘暴", 36, 36, Sky::Dust, 0},
    Condition{"大部晴朗", 37, 38, Sky::PartlyCloudy, 0},
    Condition{"小阵雨", 39, 40, Sky::Shower, 1},
    Condition{"强阵雨", 41, 42, Sky::Shower, 3},
    Condition{"局部阵雨", 43, 44, Sky::Shower, 1},
    Condition{"霾", 45, 45, Sky::Haze, 0},
    Condition{"冻雾", 46, 46, Sky::Fog, 0},
    Condition{"尘卷风", 47, 47, Sky::Dust, 0},
    Condition{"冰雹", 48, 48, Sky::Thunder, 2},
    Condition{"冰针", 49, 49, Sky::Ice, 0},
    Condition{"冰粒", 50, 50, Sky::Sleet, 1},
    Condition{"雷暴", 51, 51, Sky::Thunder, 1},
    Condition{"雷电", 52, 52, Sky::Thunder, 0},
    Condition{"小阵雪", 53, 54, Sky::Snow, 1},
};

}  // namespace

std::span<const Condition> AllConditions() { return kConditions; }

const Condition& ConditionNamed(std::string_view text) {
  for (const Condition& condition : kConditions) {
    if (condition.text == text) return condition;
  }
  throw std::out_of_range("no weather condition named \"" + std::string(text) + "\"");
}

// 雷电 has class 0 and is not wet although its sky is Thunder; 雷阵雨, with class 2, is.
bool IsWet(const Condition& condition) { return condition.precipitation > 0; }

// Snow showers share Sky::Snow with steady snow, so only their text can tell them apart.
bool IsShowery(const Condition& condition) {
  return condition.sky == Sky::Shower || condition.sky == Sky::Thunder || condition.text == "阵雪" ||
         condition.text == "小阵雪";
}

}  // namespace weatherstandin
