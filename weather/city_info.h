#pragma once
// The IP-location service's answer: where the caller's address is placed.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

struct Address_Detail {
  std::string city;
  int city_code = 0;
  std::string district;
  std::string province;
  std::string street;
  std::string street_number;

  friend bool operator==(const Address_Detail&, const Address_Detail&) = default;
};

struct Point {
  std::string x;
  std::string y;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Content {
  std::string address;
  std::optional<Address_Detail> address_detail;
  std::optional<Point> point;

  friend bool operator==(const Content&, const Content&) = default;
};

struct CityInfo {
  std::string address;
  std::optional<Content> content;  // none in a refusal
  int status = 0;

  friend bool operator==(const CityInfo&, const CityInfo&) = default;
};

void ReadJson(const nlohmann::json& json, Address_Detail& out);
void ReadJson(const nlohmann::json& json, Point& out);
void ReadJson(const nlohmann::json& json, Content& out);
void ReadJson(const nlohmann::json& json, CityInfo& out);

}  // namespace game
