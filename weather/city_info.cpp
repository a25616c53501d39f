/*
 * Fills the IP-location records from JSON, with one ReadJson overload per record, each copying
 * members by their JSON key. The keys repeat those in the records' Fields lists, so a renamed or
 * added member has to change in both places.
 */
#include "weather/city_info.h"

#include "platform/json/json_read.h"

namespace game {

using platform::ReadMember;

void ReadJson(const nlohmann::json& json, Address_Detail& out) {
  ReadMember(json, "city", out.city);
  ReadMember(json, "city_code", out.city_code);
  ReadMember(json, "district", out.district);
  ReadMember(json, "province", out.province);
  ReadMember(json, "street", out.street);
  ReadMember(json, "street_number", out.street_number);
}

void ReadJson(const nlohmann::json& json, Point& out) {
  ReadMember(json, "x", out.x);
  ReadMember(json, "y", out.y);
}

void ReadJson(const nlohmann::json& json, Content& out) {
  ReadMember(json, "address", out.address);
  ReadMember(json, "address_detail", out.address_detail);
  ReadMember(json, "point", out.point);
}

// The outermost record; its content holds the address detail and point read by the overloads
// above.
void ReadJson(const nlohmann::json& json, CityInfo& out) {
  ReadMember(json, "address", out.address);
  ReadMember(json, "content", out.content);
  ReadMember(json, "status", out.status);
}

}  // namespace game
