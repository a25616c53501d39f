/*
 * Checks a request body step by step and turns it into a typed report. ParseReport limits the
 * size, has ParseStrictly build the JSON document, and requires a single "event" or "stage" object
 * in it. ToEvent and ToStage then run CheckMembers against a table of expected members before they
 * read any value, since the reads themselves check neither presence nor range. Each refusal is
 * thrown as InvalidReport with its reason, and the first problem found ends the work.
 */
#include "tools/report-server/report_parser.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace report_server {
namespace {

using nlohmann::json;

enum class JsonType { kString, kInt32, kInt64, kObject };

struct Member {
  std::string_view name;
  JsonType type;
  bool optional = false;
};

// CheckMembers both requires and permits exactly these names, so a member added here must also be
// copied in ToEvent, or it is accepted and then kept only in the body.
constexpr Member kEventMembers[] = {
    {"name", JsonType::kString},           {"uid", JsonType::kString},
    {"uid_field", JsonType::kString},      {"app_name", JsonType::kString},
    {"phone_platform", JsonType::kString}, {"value", JsonType::kInt32},
    {"income", JsonType::kInt32},          {"version", JsonType::kString},
    {"created", JsonType::kInt64},         {"adid", JsonType::kString, true},
    {"idfa", JsonType::kString, true},     {"ad", JsonType::kString, true},
};

constexpr Member kStageMembers[] = {
    {"sid", JsonType::kString},           {"uid", JsonType::kString},    {"app_name", JsonType::kString},
    {"uid_field", JsonType::kString},     {"created", JsonType::kInt64}, {"phone_platform", JsonType::kString},
    {"stage_version", JsonType::kString}, {"time", JsonType::kInt32},    {"result", JsonType::kInt32},
    {"custom", JsonType::kObject},
};

// Dumping as JSON adds the quotes and escapes control characters, so a key chosen by the client
// cannot break up the message.
std::string Quoted(std::string_view text) { return json(std::string(text)).dump(); }

bool IsIntegerWithin(const json& value, std::int64_t lowest, std::int64_t highest) {
  // Non-negative integers parse as unsigned, so both forms are checked.
  if (value.is_number_unsigned()) {
    // Only the upper bound matters for a non-negative number, as every caller passes a lowest
    // below zero. For 32 bits, 2147483647 passes and 2147483648 does not.
    return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest);
  }
  // This test is also true for unsigned numbers, so it has to come second: 18446744073709551615
  // read as a signed 64-bit value would turn into -1 and pass. A number written as 1.0 is a float
  // and fails both tests.
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    return number >= lowest && number <= highest;
  }
  return false;
}

bool HasType(const json& value, JsonType type) {
  switch (type) {
    case JsonType::kString: return value.is_string();
    case JsonType::kInt32:
      return IsIntegerWithin(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    case JsonType::kInt64:
      return IsIntegerWithin(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    case JsonType::kObject: return value.is_object();
  }
  return false;
}

std::string_view TypeText(JsonType type) {
  switch (type) {
    case JsonType::kString: return "a string";
    case JsonType::kInt32: return "a 32-bit integer";
    case JsonType::kInt64: return "a 64-bit integer";
    case JsonType::kObject: return "an object";
  }
  return "?";
}

template <std::size_t N>
void CheckMembers(std::string_view kind, const json& record, const Member (&members)[N]) {
  // Runs before the search for unknown members, so a misspelt required member is reported as
  // lacking, not as unknown.
  for (const Member& member : members) {
    const auto found = record.find(member.name);
    if (found == record.end()) {
      if (member.optional) continue;
      throw InvalidReport(std::string(kind) + " lacks member " + Quoted(member.name));
    }
    // Optional members are checked too once present: "adid": null is refused, not taken as absent.
    if (!HasType(*found, member.type)) {
      throw InvalidReport(std::string(kind) + " member " + Quoted(member.name) + " must be " +
                          std::string(TypeText(member.type)));
    }
    // Neither database keeps a NUL inside a text the same way (PostgreSQL
    // refuses it), so no record may carry one.
    if (found->is_string() && found->get_ref<const std::string&>().find('\0') != std::string::npos) {
      throw InvalidReport(std::string(kind) + " member " + Quoted(member.name) + " holds a NUL character");
    }
  }
  for (const auto& [key, value] : record.items()) {
    bool known = false;
    for (const Member& member : members) known = known || member.name == key;
    if (!known) throw InvalidReport(std::string(kind) + " has unknown member " + Quoted(key));
  }
}

// Relies on CheckMembers having established that a member which is present is a string.
std::optional<std::string> OptionalText(const json& record, const char* name) {
  const auto found = record.find(name);
  if (found == record.end()) return std::nullopt;
  return found->get<std::string>();
}

EventRecord ToEvent(const json& record) {
  // Must come first: operator[] on a const JSON object has undefined behaviour for a missing key,
  // and get<std::int32_t>() would silently narrow a larger number.
  CheckMembers("event", record, kEventMembers);
  EventRecord event;
  event.name = record["name"].get<std::string>();
  event.uid = record["uid"].get<std::string>();
  event.uid_field = record["uid_field"].get<std::string>();
  event.app_name = record["app_name"].get<std::string>();
  event.phone_platform = record["phone_platform"].get<std::string>();
  event.value = record["value"].get<std::int32_t>();
  event.income = record["income"].get<std::int32_t>();
  event.version = record["version"].get<std::string>();
  event.created = record["created"].get<std::int64_t>();
  event.adid = OptionalText(record, "adid");
  event.idfa = OptionalText(record, "idfa");
  event.ad = OptionalText(record, "ad");
  // Counts presence, not content, so an empty "adid" next to an "ad" is already two variants and
  // is refused.
  const int variants = event.adid.has_value() + event.idfa.has_value() + event.ad.has_value();
  if (variants > 1) throw InvalidReport("event carries more than one of \"adid\", \"idfa\" and \"ad\"");
  return event;
}

StageRecord ToStage(const json& record) {
  CheckMembers("stage", record, kStageMembers);
  StageRecord stage;
  stage.sid = record["sid"].get<std::string>();
  stage.uid = record["uid"].get<std::string>();
  stage.app_name = record["app_name"].get<std::string>();
  stage.uid_field = record["uid_field"].get<std::string>();
  stage.created = record["created"].get<std::int64_t>();
  stage.phone_platform = record["phone_platform"].get<std::string>();
  stage.stage_version = record["stage_version"].get<std::string>();
  stage.time = record["time"].get<std::int32_t>();
  stage.result = record["result"].get<std::int32_t>();
  // Written anew from the parsed object: whitespace is dropped and keys come out sorted, while the
  // body keeps the client's own text.
  stage.custom = record["custom"].dump();
  return stage;
}

// Parses strictly: a repeated member would leave the stored columns and the
// kept body telling different stories, so it is refused, as is deep nesting.
json ParseStrictly(std::string_view body) {
  // One set of seen keys per object still open, innermost last. The same key may therefore appear
  // in different objects, but not twice in one.
  std::vector<std::set<std::string>> open_objects;
  const json::parser_callback_t check = [&open_objects](int depth, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        // The outermost object opens at depth 0, so depths 0 to 31 pass. The record sits at 1 and
        // "custom" at 2, which leaves 30 levels counting "custom" itself.
        if (depth >= kMaxNestingDepth) {
          throw InvalidReport("nesting deeper than " + std::to_string(kMaxNestingDepth) + " levels");
        }
        if (event == json::parse_event_t::object_start) open_objects.emplace_back();
        break;
      case json::parse_event_t::object_end: open_objects.pop_back(); break;
      case json::parse_event_t::key:
        // Must be caught while parsing, because the finished document holds each key only once and
        // no longer shows the repetition.
        if (!open_objects.back().insert(parsed.get<std::string>()).second) {
          throw InvalidReport("repeated member " + parsed.dump());
        }
        break;
      default: break;
    }
    // Returning false would drop the value from the document without an error.
    return true;
  };
  try {
    return json::parse(body.begin(), body.end(), check);
  } catch (const json::parse_error& error) {
    throw InvalidReport("malformed JSON at byte " + std::to_string(error.byte));
  } catch (const json::out_of_range&) {
    // A number beyond a double, such as 1e400: the reader gives no place.
    throw InvalidReport("a number is out of range (beyond a 64-bit float)");
  }
}

}  // namespace

std::string BodyTooLargeReason() { return "body larger than " + std::to_string(kMaxBodyBytes) + " bytes"; }

Report ParseReport(std::string body) {
  // Tested before parsing, so an oversized body costs no parsing work.
  if (body.size() > kMaxBodyBytes) throw InvalidReport(BodyTooLargeReason());
  const json document = ParseStrictly(body);
  if (!document.is_object()) throw InvalidReport("body must be a JSON object");
  // Also catches the empty object, so begin() below points at a real entry.
  if (document.size() != 1) {
    throw InvalidReport("body must hold exactly one record, \"event\" or \"stage\"");
  }
  const auto entry = document.begin();
  const std::string& kind = entry.key();
  const json& record = entry.value();
  if (kind != "event" && kind != "stage") {
    throw InvalidReport("unknown record kind " + Quoted(kind) + "; expected \"event\" or \"stage\"");
  }
  if (!record.is_object()) throw InvalidReport(kind + " must be a JSON object");
  Report report;
  if (kind == "event") {
    report.record = ToEvent(record);
  } else {
    report.record = ToStage(record);
  }
  // Moved only now, after the checks. The record holds its own copies of the texts, and
  // received_at stays 0 here for the caller to set.
  report.body = std::move(body);
  return report;
}

}  // namespace report_server
