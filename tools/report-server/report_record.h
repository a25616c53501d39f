#pragma once
// The records the game posts, after their members have been checked.
// Member names follow the JSON members one to one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace report_server {

// One general event: {"event": {...}}. The optional members mark the
// platform variants of the record; at most one of them is present.
struct EventRecord {
  std::string name;
  std::string uid;
  std::string uid_field;
  std::string app_name;
  std::string phone_platform;
  std::int32_t value = 0;
  std::int32_t income = 0;
  std::string version;
  std::int64_t created = 0;
  std::optional<std::string> adid;  // NeedSend_Android
  std::optional<std::string> idfa;  // NeedSend_iOS
  std::optional<std::string> ad;    // NeedSend_DeepLink
};

// One stage record: {"stage": {...}}.
struct StageRecord {
  std::string sid;
  std::string uid;
  std::string app_name;
  std::string uid_field;
  std::int64_t created = 0;
  std::string phone_platform;
  std::string stage_version;
  std::int32_t time = 0;
  std::int32_t result = 0;
  std::string custom;  // the "custom" object, as compact JSON text
};

// A checked request body together with the bytes it came from.
struct Report {
  std::variant<EventRecord, StageRecord> record;
  std::string body;
  std::int64_t received_at = 0;  // server clock, seconds since 1970 UTC
};

// "NeedSend", "NeedSend_Android", "NeedSend_iOS", "NeedSend_DeepLink" or "Stage".
std::string_view KindName(const EventRecord& event);
std::string_view KindName(const Report& report);

}  // namespace report_server
