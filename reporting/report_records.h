#pragma once
// The records posted to the reporting server. Member names in JSON are the
// field names, in the order of each record's field list; report_json.h writes them.

#include <cstdint>
#include <string>
#include <variant>

#include "platform/runtime/date_time.h"
#include "platform/runtime/field_list.h"

namespace game {

// One general event.
struct NeedSend {
  std::string name;
  std::string uid;
  std::string uid_field;
  std::string app_name;
  std::string phone_platform;
  int32_t value = 0;
  int32_t income = 0;
  std::string version;
  int64_t created = 0;  // whole seconds since 1970-01-01T00:00:00Z

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("name", &NeedSend::name), platform::FieldOf("uid", &NeedSend::uid),
        platform::FieldOf("uid_field", &NeedSend::uid_field), platform::FieldOf("app_name", &NeedSend::app_name),
        platform::FieldOf("phone_platform", &NeedSend::phone_platform), platform::FieldOf("value", &NeedSend::value),
        platform::FieldOf("income", &NeedSend::income), platform::FieldOf("version", &NeedSend::version),
        platform::FieldOf("created", &NeedSend::created));
  }

  friend bool operator==(const NeedSend&, const NeedSend&) = default;
};

// A general event once the advertising id has been asked for.
struct NeedSend_Android : NeedSend {
  std::string adid;  // empty until the id has arrived

  // The general members, then the advertising id.
  static constexpr auto Fields() {
    return platform::FieldList(NeedSend::Fields(), platform::FieldOf("adid", &NeedSend_Android::adid));
  }

  friend bool operator==(const NeedSend_Android&, const NeedSend_Android&) = default;
};

using EventRecord = std::variant<NeedSend, NeedSend_Android>;

// Custom members of a stage record; none are defined, so it is always {}.
struct ZiDingYi {
  static constexpr auto Fields() { return platform::FieldList(); }

  friend bool operator==(const ZiDingYi&, const ZiDingYi&) = default;
};

// One stage record.
struct Stage {
  std::string sid;
  std::string uid;
  std::string app_name;
  std::string uid_field;
  int64_t created = 0;
  std::string phone_platform;
  std::string stage_version;
  int32_t time = 0;
  int32_t result = 0;
  ZiDingYi custom;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("sid", &Stage::sid), platform::FieldOf("uid", &Stage::uid),
        platform::FieldOf("app_name", &Stage::app_name), platform::FieldOf("uid_field", &Stage::uid_field),
        platform::FieldOf("created", &Stage::created), platform::FieldOf("phone_platform", &Stage::phone_platform),
        platform::FieldOf("stage_version", &Stage::stage_version), platform::FieldOf("time", &Stage::time),
        platform::FieldOf("result", &Stage::result), platform::FieldOf("custom", &Stage::custom));
  }

  friend bool operator==(const Stage&, const Stage&) = default;
};

// The `created` value of a moment: (ticks - ticks of the Unix epoch) / 10^7,
// ticks being the 100 ns units of `utc` since 0001-01-01, divided in integers.
int64_t CreatedSeconds(platform::DateTime utc);

}  // namespace game
