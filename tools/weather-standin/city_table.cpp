/*
 * Flattens the nested province, city and district lists into one map from city id to Place. At
 * each level names and entries sit in two parallel lists, whose lengths are compared before they
 * are walked by a common position. The first mismatch, wrong type, bad id or repeated id throws
 * CityTableError naming the spot, so no partly filled table is returned. Load reads and parses the
 * file, then puts its name in front of such errors.
 */
#include "tools/weather-standin/city_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace weatherstandin {
namespace {

using nlohmann::json;

// The returned reference points into the caller's document, so that must stay alive while the
// lists are walked.
const json& Member(const json& object, const char* key, const std::string& where) {
  if (!object.is_object() || !object.contains(key)) throw CityTableError(where + " has no \"" + key + "\"");
  return object.at(key);
}

const json& ArrayMember(const json& object, const char* key, const std::string& where) {
  const json& value = Member(object, key, where);
  if (!value.is_array()) throw CityTableError(where + ": \"" + key + "\" is not a list");
  return value;
}

std::string Text(const json& value, const std::string& where) {
  if (!value.is_string()) throw CityTableError(where + " is not a string");
  return value.get<std::string>();
}

// Equal lengths are what make one position valid in both lists: with 3 names and 2 entries, the
// third lookup would run past the end.
void CheckSameLength(const json& names, const json& items, const std::string& what) {
  if (names.size() != items.size()) {
    throw CityTableError(what + ": " + std::to_string(names.size()) + " names but " + std::to_string(items.size()) +
                         " entries");
  }
}

// Up to 18 digits, so that every id also fits the service's integer field.
bool IsCityId(const std::string& text) {
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

CityTable CityTable::FromJson(const json& table) {
  CityTable result;
  const json& provinces = ArrayMember(table, "ProvinceKeyList", "the city table");
  const json& cityLists = ArrayMember(table, "SecondCityList", "the city table");
  CheckSameLength(provinces, cityLists, "the city table's provinces");
  for (std::size_t i = 0; i < provinces.size(); ++i) {
    const std::string province = Text(provinces[i], "province " + std::to_string(i));
    const json& cities = ArrayMember(cityLists[i], "SecondCityKeyList", province);
    const json& districtLists = ArrayMember(cityLists[i], "ThirdCityDic", province);
    CheckSameLength(cities, districtLists, province + "'s cities");
    for (std::size_t j = 0; j < cities.size(); ++j) {
      const std::string city = Text(cities[j], province + " city " + std::to_string(j));
      const std::string where = province + " " + city;
      const json& districts = ArrayMember(districtLists[j], "ThirdCityKeyList", where);
      const json& ids = ArrayMember(districtLists[j], "CityIdList", where);
      CheckSameLength(districts, ids, where + "'s districts");
      for (std::size_t k = 0; k < districts.size(); ++k) {
        const std::string district = Text(districts[k], where + " district " + std::to_string(k));
        const std::string id = Text(ids[k], where + " " + district + "'s id");
        if (!IsCityId(id))
          throw CityTableError(where + " " + district + ": city id \"" + id + "\" is not 1 to 18 decimal digits");
        // try_emplace leaves an existing entry untouched, so on a repeat existing still holds the
        // first district and the message can name both. Listing the same district twice under one
        // id is refused too.
        auto [existing, added] = result.places_.try_emplace(id, Place{id, province, city, district});
        if (!added) {
          const Place& first = existing->second;
          throw CityTableError("city id " + id + " names both " + first.province + " " + first.city + " " +
                               first.district + " and " + where + " " + district);
        }
      }
    }
  }
  return result;
}

CityTable CityTable::Load(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw CityTableError("cannot read the city table " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  json table;
  try {
    // Parsing has its own try block, so a syntax error is reported as not being JSON, apart from a
    // table with the wrong structure.
    table = json::parse(text.str());
  } catch (const json::parse_error& error) {
    throw CityTableError("the city table " + file.string() + " is not JSON: " + error.what());
  }
  try {
    return FromJson(table);
  } catch (const CityTableError& error) {
    throw CityTableError(file.string() + ": " + error.what());
  }
}

const Place* CityTable::Find(std::string_view cityId) const {
  // The map is keyed by std::string, so the view is copied for the lookup. The pointer returned
  // refers to an entry inside the table and must not outlive it.
  auto found = places_.find(std::string(cityId));
  return found == places_.end() ? nullptr : &found->second;
}

}  // namespace weatherstandin
