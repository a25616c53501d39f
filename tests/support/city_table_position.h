#pragma once
// Where a district stands in the city table's three lists, for tests that
// pick it through the city selection.

#include <stdexcept>
#include <string>

#include "weather/city_id_dic.h"

namespace testsupport {

struct CityTablePosition {
  size_t province = 0, city = 0, district = 0;
  std::string id;
};

inline CityTablePosition Locate(const game::CityIDDic& table, const std::string& province, const std::string& city,
                                const std::string& district) {
  for (size_t i = 0; i < table.ProvinceKeyList.size(); ++i) {
    if (table.ProvinceKeyList[i] != province) continue;
    const game::SecondCityDic& cities = table.SecondCityList[i];
    for (size_t j = 0; j < cities.SecondCityKeyList.size(); ++j) {
      if (cities.SecondCityKeyList[j] != city) continue;
      const game::ThirdCityDic& districts = cities.ThirdCityDic[j];
      for (size_t k = 0; k < districts.ThirdCityKeyList.size(); ++k) {
        if (districts.ThirdCityKeyList[k] == district) return {i, j, k, districts.CityIdList[k]};
      }
    }
  }
  throw std::runtime_error("no district " + province + city + district);
}

}  // namespace testsupport
