#pragma once
// Finds the district of the city table that an IP-location answer names.

#include <optional>
#include <string>

#include "weather/city_id_dic.h"
#include "weather/city_info.h"

namespace game {

struct CityChoice {
  std::string cityId;
  std::string name;  // the district's name

  friend bool operator==(const CityChoice&, const CityChoice&) = default;
};

// With P the answer's province, A its address, C its city and D its
// district: every province whose name contains P is a match; within it,
// every city whose name contains A or C, and in such a city the first
// district whose name contains D, failing that the first whose name contains
// A or C, gives that district; in a matched province where no city did, the
// first district whose name contains D; a matched province where no district
// did gives its first city's first district. The last match in table order
// wins. Nothing when no province matches or the answer has no content. An
// empty P, A, C or D matches nothing (an empty name would be inside every
// name). Logs each step.
std::optional<CityChoice> MatchCity(const CityIDDic& table, const CityInfo& answer);

}  // namespace game
