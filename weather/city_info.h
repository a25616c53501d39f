/*
 * Holds the IP-location answer as nested plain records: CityInfo wraps Content, which wraps
 * Address_Detail and Point. The nested records are optional, so an absent one can be told from one
 * with empty fields. Each record lists its JSON keys beside its members in Fields, and compares
 * member by member.
 */
#pragma once
// The IP-location service's answer: where the caller's address is placed.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/field_list.h"

namespace game {

struct Address_Detail {
  std::string city;
  int city_code = 0;
  std::string district;
  std::string province;
  std::string street;
  std::string street_number;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("city", &Address_Detail::city), platform::FieldOf("city_code", &Address_Detail::city_code),
        platform::FieldOf("district", &Address_Detail::district),
        platform::FieldOf("province", &Address_Detail::province), platform::FieldOf("street", &Address_Detail::street),
        platform::FieldOf("street_number", &Address_Detail::street_number));
  }

  friend bool operator==(const Address_Detail&, const Address_Detail&) = default;
};

struct Point {
  // Both coordinates are kept as text, with no conversion to numbers here.
  std::string x;
  std::string y;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("x", &Point::x), platform::FieldOf("y", &Point::y));
  }

  friend bool operator==(const Point&, const Point&) = default;
};

struct Content {
  // MatchCity looks for this whole text inside a table city's name, so a longer address does not
  // match a shorter name.
  std::string address;
  // When this is absent, MatchCity uses empty names instead; an empty province matches nothing, so
  // no district is chosen.
  std::optional<Address_Detail> address_detail;
  std::optional<Point> point;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("address", &Content::address),
                               platform::FieldOf("address_detail", &Content::address_detail),
                               platform::FieldOf("point", &Content::point));
  }

  friend bool operator==(const Content&, const Content&) = default;
};

struct CityInfo {
  std::string address;
  std::optional<Content> content;  // none in a refusal
  int status = 0;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("address", &CityInfo::address),
                               platform::FieldOf("content", &CityInfo::content),
                               platform::FieldOf("status", &CityInfo::status));
  }

  friend bool operator==(const CityInfo&, const CityInfo&) = default;
};

}  // namespace game
