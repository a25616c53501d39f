/*
 * Builds the JSON answers of the IP lookup, both the located city and a refusal. The point is the
 * position in the city's climate entry, moved a little by draws seeded from the province and city
 * names, and then written in the coordinate system asked for. The city code also comes from a hash
 * of the name, so no table of codes is needed.
 */
#include "tools/weather-standin/ip_location.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/weather-standin/climate.h"
#include "tools/weather-standin/seeded_draws.h"

namespace weatherstandin {
namespace {

using nlohmann::json;

// "广西壮族自治区" -> "广西", "北京市" -> "北京".
std::string ShortName(const std::string& name) {
  // Longer endings come before the shorter ones they contain: were "自治区" tried first, "广西壮族自治区"
  // would become "广西壮族". A name that consists only of a suffix is kept whole.
  static constexpr std::array<std::string_view, 9> kSuffixes = {
      "维吾尔自治区", "壮族自治区", "回族自治区", "特别行政区", "自治区", "自治州", "地区", "省", "市"};
  for (std::string_view suffix : kSuffixes) {
    if (name.size() > suffix.size() && name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
  }
  return name;
}

std::string Fixed(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

json Point(const IpCity& city, Coordinates coordinates) {
  const Climate& climate = ClimateOf(city.province, city.city);
  SeededDraws draws(CombineSeed({HashText(city.province), HashText(city.city)}));
  // GCJ-02 degrees near the city centre; BD-09 is shifted from them by about
  // 0.0065° east and 0.006° north.
  const double longitude = climate.longitude + draws.Between(-0.05, 0.05);
  // Longitude takes the first draw and latitude the second, so swapping these lines would move the
  // points.
  const double latitude = climate.latitude + draws.Between(-0.05, 0.05);
  switch (coordinates) {
    case Coordinates::Bd09ll: return {{"x", Fixed(longitude + 0.0065, 8)}, {"y", Fixed(latitude + 0.006, 8)}};
    case Coordinates::Gcj02: return {{"x", Fixed(longitude, 8)}, {"y", Fixed(latitude, 8)}};
    case Coordinates::Mercator: {
      constexpr double kHalfCircumference = 20037508.34;
      const double x = (longitude + 0.0065) * kHalfCircumference / 180;
      // The Mercator projection: the logarithm of the tangent gives radians, the division turns
      // them into degrees, and the scale is then the same as for x, with 180 degrees equal to the
      // half circumference. A shifted latitude of 0 gives tan(45°) = 1 and so y = 0.
      const double y = std::log(std::tan((90 + latitude + 0.006) * std::numbers::pi / 360)) / (std::numbers::pi / 180) *
                       kHalfCircumference / 180;
      return {{"x", Fixed(x, 2)}, {"y", Fixed(y, 2)}};
    }
  }
  return json::object();
}

}  // namespace

json IpLocationAnswer(const IpCity& city, Coordinates coordinates) {
  std::string address = city.address;
  // A municipality has the same province and city name, so "北京市" is written once, not twice.
  if (address.empty()) address = city.province == city.city ? city.city : city.province + city.city;
  // Adding one makes a hash divisible by 399 give code 1 instead of 0.
  const int cityCode = 1 + static_cast<int>(HashText(city.city) % 399);
  return {
      {"address", "CN|" + ShortName(city.province) + "|" + ShortName(city.city) + "|None|CHINANET|0|0"},
      {"content",
       {{"address", address},
        {"address_detail",
         {{"city", city.city},
          {"city_code", cityCode},
          {"district", city.district},
          {"province", city.province},
          {"street", ""},
          {"street_number", ""}}},
        {"point", Point(city, coordinates)}}},
      {"status", 0},
  };
}

json IpLocationRefusal(int status, std::string_view message) {
  return {{"message", std::string(message)}, {"status", status}};
}

}  // namespace weatherstandin
