/*
 * Writes each payload as one complete object into the caller's writer, which also decides the
 * escaping. Nothing is checked or left out: empty strings and zeros are written too.
 */
#include "reporting/analytics_payloads.h"

namespace game {

void WriteLogInPayload(platform::JsonWriter& json, int lev) { json.BeginObject().Key("lev").Int(lev).EndObject(); }

void WriteAdButtonShowPayload(platform::JsonWriter& json, int lev, std::string_view ad_type,
                              std::string_view ad_position, std::string_view ad_reason, int ad_reasonid) {
  json.BeginObject();
  // The order of these calls is the member order in the output.
  json.Key("lev").Int(lev);
  json.Key("ad_type").String(ad_type);
  json.Key("ad_position").String(ad_position);
  json.Key("ad_reason").String(ad_reason);
  json.Key("ad_reasonid").Int(ad_reasonid);
  json.EndObject();
}

void WriteAdTypePayload(platform::JsonWriter& json, int lev, std::string_view ad_type) {
  json.BeginObject().Key("lev").Int(lev).Key("ad_type").String(ad_type).EndObject();
}

}  // namespace game
