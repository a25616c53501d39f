#pragma once
// The weather conditions the service reports, with their ids.
//
// A condition's id is also the id of its daytime icon; conditions that look
// different after dark (clear sky, showers ...) have a separate night icon id.
// The game draws "Icon/<id>" for every id sent here.

#include <span>
#include <string_view>

namespace weatherstandin {

enum class Sky {
  Clear,         // 晴
  PartlyCloudy,  // 大部晴朗
  Cloudy,        // 多云
  Overcast,      // 阴
  Rain,          // steady rain, 小雨 ... 特大暴雨
  Shower,        // 阵雨 and its kinds
  Thunder,       // thunderstorms, lightning, hail
  Snow,          // snow and snow showers
  Sleet,         // 雨夹雪, 冻雨, 冰粒
  Ice,           // 冰针: ice crystals in clear, bitter air
  Fog,           // 雾, 冻雾
  Haze,          // 霾
  Dust,          // 浮尘, 扬沙, 沙尘暴 ...
};

struct Condition {
  std::string_view text;
  int id;         // day icon id
  int nightIcon;  // equal to id when the night looks the same
  Sky sky;
  int precipitation;  // daily amount class: 0 none, 1 light ... 6 extreme
};

std::span<const Condition> AllConditions();

// Throws std::out_of_range for a text that is not in the catalogue.
const Condition& ConditionNamed(std::string_view text);

bool IsWet(const Condition& condition);      // rain, snow or sleet falls
bool IsShowery(const Condition& condition);  // comes and goes within the day

}  // namespace weatherstandin
