/*
 * Builds a body in two steps: a record function returns a JSON object that a test can still alter,
 * then EventBody or StageBody nests it under "event" or "stage" and serialises it to text.
 */
#pragma once
// Request bodies shaped exactly as the game's reporting client sends them.

#include <nlohmann/json.hpp>

#include <string>

namespace report_server {

inline nlohmann::json NeedSendJson(const std::string& name) {
  return {{"name", name},
          {"uid", "device-7f3a"},
          {"uid_field", "adid"},
          {"app_name", "Tarnvale"},
          {"phone_platform", "android"},
          {"value", 0},
          {"income", 0},
          {"version", "0.1.0"},
          {"created", 1609459200}};
}

// Adds the id under "adid", the key that the base record's uid_field names; uid itself keeps its
// fixed value.
inline nlohmann::json NeedSendAndroidJson(const std::string& name, const std::string& adid) {
  nlohmann::json record = NeedSendJson(name);
  record["adid"] = adid;
  return record;
}

// custom uses json::object() so that it serialises as {}; a default-constructed json would give
// null.
inline nlohmann::json StageJson(const std::string& sid) {
  return {{"sid", sid},
          {"uid", "device-7f3a"},
          {"app_name", "Tarnvale"},
          {"uid_field", "adid"},
          {"created", 1609459200},
          {"phone_platform", "android"},
          {"stage_version", "0.1.0"},
          {"time", 0},
          {"result", 3},
          {"custom", nlohmann::json::object()}};
}

inline std::string EventBody(const nlohmann::json& record) { return nlohmann::json{{"event", record}}.dump(); }
inline std::string StageBody(const nlohmann::json& record) { return nlohmann::json{{"stage", record}}.dump(); }

}  // namespace report_server
