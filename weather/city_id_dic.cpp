/*
 * Turns the packaged city table text into a CityIDDic whose parallel lists line up. The text is
 * parsed as JSON, read into the record and then checked for shape; failure at any of these steps
 * leaves as a ProgrammingError that starts with the table's path.
 */
#include "weather/city_id_dic.h"

#include <algorithm>

#include "platform/json/json_read.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

constexpr std::string_view kCityTablePath = "Data/CityId";

[[noreturn]] void Malformed(const std::string& what) {
  throw platform::ProgrammingError(std::string(kCityTablePath) + ": " + what);
}

void CheckSameLength(std::size_t names, std::size_t entries, const std::string& what) {
  if (names != entries) {
    Malformed(what + ": " + std::to_string(names) + " names but " + std::to_string(entries) + " entries");
  }
}

// An empty id fails, and so do "-5" and "10 1". The id stays text, so leading zeros are kept.
bool IsDecimalDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckShape(const CityIDDic& table) {
  // Lengths are compared before the loop because it indexes both lists with the same i; cities and
  // districts below follow the same order.
  CheckSameLength(table.ProvinceKeyList.size(), table.SecondCityList.size(), "provinces");
  for (std::size_t i = 0; i < table.ProvinceKeyList.size(); ++i) {
    const std::string& province = table.ProvinceKeyList[i];
    const SecondCityDic& cities = table.SecondCityList[i];
    CheckSameLength(cities.SecondCityKeyList.size(), cities.ThirdCityDic.size(), province + "'s cities");
    for (std::size_t j = 0; j < cities.SecondCityKeyList.size(); ++j) {
      const std::string where = province + " " + cities.SecondCityKeyList[j];
      const ThirdCityDic& districts = cities.ThirdCityDic[j];
      CheckSameLength(districts.ThirdCityKeyList.size(), districts.CityIdList.size(), where + "'s districts");
      // Only a city must have entries: a table without provinces, or a province without cities,
      // passes.
      if (districts.ThirdCityKeyList.empty()) Malformed(where + " has no district");
      for (std::size_t k = 0; k < districts.CityIdList.size(); ++k) {
        if (!IsDecimalDigits(districts.CityIdList[k])) {
          Malformed(where + " " + districts.ThirdCityKeyList[k] + ": city id \"" + districts.CityIdList[k] +
                    "\" is not decimal digits");
        }
      }
    }
  }
}

}  // namespace

CityIDDic ParseCityIDDic(std::string_view text) {
  nlohmann::json json;
  try {
    // A syntax error is rethrown as ProgrammingError, so callers need not handle the JSON
    // library's own exception.
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    Malformed(std::string("not JSON: ") + error.what());
  }
  CityIDDic table;
  try {
    platform::ReadJsonValue(json, kCityTablePath, table);
  } catch (const platform::ProgrammingError& error) {
    Malformed(error.what());
  }
  CheckShape(table);
  return table;
}

CityIDDic LoadCityIDDic() { return ParseCityIDDic(platform::Resources::LoadText(kCityTablePath)); }

}  // namespace game
