#pragma once
// One district of the city table, the unit the weather service answers for.

#include <string>

namespace weatherstandin {

struct Place {
  std::string cityId;    // decimal digits
  std::string province;  // "黑龙江省"
  std::string city;      // "哈尔滨市"; "市辖区" for the districts of a municipality
  std::string district;  // "道里区"

  friend bool operator==(const Place&, const Place&) = default;
};

}  // namespace weatherstandin
