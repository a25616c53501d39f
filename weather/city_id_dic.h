#pragma once
// The city table "Data/CityId": provinces in display order, their cities,
// and the districts of each city with their weather-service city ids.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct ThirdCityDic {
  std::vector<std::string> ThirdCityKeyList;  // district names
  std::vector<std::string> CityIdList;        // city id of district k, decimal digits

  friend bool operator==(const ThirdCityDic&, const ThirdCityDic&) = default;
};

struct SecondCityDic {
  std::vector<std::string> SecondCityKeyList;  // city names
  std::vector<game::ThirdCityDic> ThirdCityDic;  // element j belongs to city j

  friend bool operator==(const SecondCityDic&, const SecondCityDic&) = default;
};

struct CityIDDic {
  std::vector<std::string> ProvinceKeyList;    // province names
  std::vector<SecondCityDic> SecondCityList;   // element i belongs to province i

  friend bool operator==(const CityIDDic&, const CityIDDic&) = default;
};

void ReadJson(const nlohmann::json& json, ThirdCityDic& out);
void ReadJson(const nlohmann::json& json, SecondCityDic& out);
void ReadJson(const nlohmann::json& json, CityIDDic& out);

// Reads the table text. Throws platform::ProgrammingError when it is not JSON,
// a member has the wrong type, parallel lists differ in length, a city has no
// district or an id is not decimal digits.
CityIDDic ParseCityIDDic(std::string_view text);

// The packaged "Data/CityId"; throws platform::ResourceError when it is
// missing and ProgrammingError when it is malformed.
CityIDDic LoadCityIDDic();

}  // namespace game
