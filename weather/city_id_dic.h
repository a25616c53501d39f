#pragma once
// The city table "Data/CityId": provinces in display order, their cities,
// and the districts of each city with their weather-service city ids.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/field_list.h"

namespace game {

struct ThirdCityDic {
  std::vector<std::string> ThirdCityKeyList;  // district names
  std::vector<std::string> CityIdList;        // city id of district k, decimal digits

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("ThirdCityKeyList", &ThirdCityDic::ThirdCityKeyList),
                               platform::FieldOf("CityIdList", &ThirdCityDic::CityIdList));
  }

  friend bool operator==(const ThirdCityDic&, const ThirdCityDic&) = default;
};

struct SecondCityDic {
  std::vector<std::string> SecondCityKeyList;    // city names
  std::vector<game::ThirdCityDic> ThirdCityDic;  // element j belongs to city j

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("SecondCityKeyList", &SecondCityDic::SecondCityKeyList),
                               platform::FieldOf("ThirdCityDic", &SecondCityDic::ThirdCityDic));
  }

  friend bool operator==(const SecondCityDic&, const SecondCityDic&) = default;
};

struct CityIDDic {
  std::vector<std::string> ProvinceKeyList;   // province names
  std::vector<SecondCityDic> SecondCityList;  // element i belongs to province i

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("ProvinceKeyList", &CityIDDic::ProvinceKeyList),
                               platform::FieldOf("SecondCityList", &CityIDDic::SecondCityList));
  }

  friend bool operator==(const CityIDDic&, const CityIDDic&) = default;
};

// Reads the table text. Throws platform::ProgrammingError when it is not JSON,
// a member has the wrong type, parallel lists differ in length, a city has no
// district or an id is not decimal digits.
CityIDDic ParseCityIDDic(std::string_view text);

// The packaged "Data/CityId"; throws platform::ResourceError when it is
// missing and ProgrammingError when it is malformed.
CityIDDic LoadCityIDDic();

}  // namespace game
