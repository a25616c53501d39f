#include "weather/city_match.h"

#include <string_view>

#include "platform/runtime/log.h"

namespace game {
namespace {

bool Holds(std::string_view name, std::string_view part) {
  return !part.empty() && name.find(part) != std::string_view::npos;
}

CityChoice ChoiceAt(const ThirdCityDic& districts, std::size_t k) {
  return {districts.CityIdList.at(k), districts.ThirdCityKeyList.at(k)};
}

}  // namespace

std::optional<CityChoice> MatchCity(const CityIDDic& table, const CityInfo& answer) {
  if (!answer.content) return std::nullopt;
  const Content& content = *answer.content;
  const Address_Detail detail = content.address_detail.value_or(Address_Detail{});
  const std::string_view province = detail.province;
  const std::string_view address = content.address;
  const std::string_view city = detail.city;

  std::optional<CityChoice> result;
  for (std::size_t i = 0; i < table.ProvinceKeyList.size() && i < table.SecondCityList.size(); ++i) {
    if (!Holds(table.ProvinceKeyList[i], province)) continue;
    platform::Log::Info("匹配了省" + table.ProvinceKeyList[i]);
    const SecondCityDic& cities = table.SecondCityList[i];
    bool districtFound = false;
    for (std::size_t j = 0; j < cities.SecondCityKeyList.size() && j < cities.ThirdCityDic.size(); ++j) {
      const std::string& cityName = cities.SecondCityKeyList[j];
      if (!Holds(cityName, address) && !Holds(cityName, city)) continue;
      platform::Log::Info("匹配了2");
      const ThirdCityDic& districts = cities.ThirdCityDic[j];
      for (std::size_t k = 0; k < districts.ThirdCityKeyList.size(); ++k) {
        const std::string& districtName = districts.ThirdCityKeyList[k];
        if (Holds(districtName, address) || Holds(districtName, city)) {
          platform::Log::Info("匹配了3");
          result = ChoiceAt(districts, k);
          districtFound = true;
          break;
        }
      }
    }
    if (!districtFound && !cities.ThirdCityDic.empty() && !cities.ThirdCityDic.front().CityIdList.empty()) {
      result = ChoiceAt(cities.ThirdCityDic.front(), 0);
    }
  }
  return result;
}

}  // namespace game
