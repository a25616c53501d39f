#pragma once
// The tuning record "Config/Config": a JSON object whose members are the
// fields below. A missing member keeps its zero value; a member of the wrong
// type is an error naming the file.

#include <string_view>

#include "platform/runtime/field_list.h"

namespace game {

inline constexpr std::string_view kConfigurationPath = "Config/Config";

struct Configuration {
  int MaxVIP = 0;       // from this VIP level on the VIP panel shows "∞"
  float VIP_Gold = 0;   // added to the income factor at each VIP level
  int VIP_Offline = 0;  // minutes of offline income added per VIP level

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("MaxVIP", &Configuration::MaxVIP),
                               platform::FieldOf("VIP_Gold", &Configuration::VIP_Gold),
                               platform::FieldOf("VIP_Offline", &Configuration::VIP_Offline));
  }
};

Configuration LoadConfiguration();

}  // namespace game
