#pragma once
// The JSON objects of the native analytics events, members in this order:
//   gt_log_in          {"lev":1}
//   gt_ad_button_show  {"lev":7,"ad_type":"reward","ad_position":"…","ad_reason":"…","ad_reasonid":0}
//   gt_ad_request, gt_ad_send  {"lev":7,"ad_type":"reward"}
// The writer should escape with JsonEscape::AsciiOnly, as the host expects:
// every character outside 32..126 becomes \uXXXX.

#include <string_view>

#include "platform/json/json_writer.h"

namespace game {

void WriteLogInPayload(platform::JsonWriter& json, int lev);
void WriteAdButtonShowPayload(platform::JsonWriter& json, int lev, std::string_view ad_type,
                              std::string_view ad_position, std::string_view ad_reason, int ad_reasonid);
void WriteAdTypePayload(platform::JsonWriter& json, int lev, std::string_view ad_type);

}  // namespace game
