#pragma once
// The districts the service knows, read from the game's city table
// ("Data/CityId": provinces, their cities, their districts and a weather
// city id for each district).

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "tools/weather-standin/place.h"

namespace weatherstandin {

class CityTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CityTable {
 public:
  // Throws CityTableError when the lists do not line up, an id is not decimal
  // digits or an id names two districts.
  static CityTable FromJson(const nlohmann::json& table);
  static CityTable Load(const std::filesystem::path& file);

  // Nothing for an id the table lacks.
  const Place* Find(std::string_view cityId) const;
  std::size_t Size() const { return places_.size(); }

 private:
  std::unordered_map<std::string, Place> places_;
};

}  // namespace weatherstandin
