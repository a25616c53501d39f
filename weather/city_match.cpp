#include "weather/city_match.h"

#include <initializer_list>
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

// The first district whose name holds one of the parts, or none.
std::optional<std::size_t> FirstDistrictHolding(const ThirdCityDic& districts,
                                                std::initializer_list<std::string_view> parts) {
  for (std::size_t k = 0; k < districts.ThirdCityKeyList.size(); ++k) {
    for (std::string_view part : parts) {
      if (Holds(districts.ThirdCityKeyList[k], part)) return k;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<CityChoice> MatchCity(const CityIDDic& table, const CityInfo& answer) {
  if (!answer.content) return std::nullopt;
  const Content& content = *answer.content;
  const Address_Detail detail = content.address_detail.value_or(Address_Detail{});
  const std::string_view province = detail.province;
  const std::string_view address = content.address;
  const std::string_view city = detail.city;
  const std::string_view district = detail.district;

  std::optional<CityChoice> result;
  for (std::size_t i = 0; i < table.ProvinceKeyList.size() && i < table.SecondCityList.size(); ++i) {
    if (!Holds(table.ProvinceKeyList[i], province)) continue;
    platform::Log::Info("匹配了省" + table.ProvinceKeyList[i]);
    const SecondCityDic& cities = table.SecondCityList[i];
    bool cityFound = false;
    bool districtFound = false;
    for (std::size_t j = 0; j < cities.SecondCityKeyList.size() && j < cities.ThirdCityDic.size(); ++j) {
      const std::string& cityName = cities.SecondCityKeyList[j];
      if (!Holds(cityName, address) && !Holds(cityName, city)) continue;
      platform::Log::Info("匹配了2");
      cityFound = true;
      const ThirdCityDic& districts = cities.ThirdCityDic[j];
      // The service's address and city name the city ("浙江省杭州市",
      // "杭州市"), so they find only a district named like its city; a
      // district the answer names goes first.
      std::optional<std::size_t> k = FirstDistrictHolding(districts, {district});
      if (!k) k = FirstDistrictHolding(districts, {address, city});
      if (k) {
        platform::Log::Info("匹配了3");
        result = ChoiceAt(districts, *k);
        districtFound = true;
      }
    }
    // No city is named like the answer's (a municipality lists its districts
    // under "市辖区"): the district it names, wherever in the province.
    for (std::size_t j = 0; !cityFound && j < cities.ThirdCityDic.size() && !districtFound; ++j) {
      if (const std::optional<std::size_t> k = FirstDistrictHolding(cities.ThirdCityDic[j], {district})) {
        platform::Log::Info("匹配了3");
        result = ChoiceAt(cities.ThirdCityDic[j], *k);
        districtFound = true;
      }
    }
    if (!districtFound && !cities.ThirdCityDic.empty() && !cities.ThirdCityDic.front().CityIdList.empty()) {
      result = ChoiceAt(cities.ThirdCityDic.front(), 0);
    }
  }
  return result;
}

}  // namespace game
