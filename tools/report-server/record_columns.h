#pragma once
// The column values of one report, in the order of the insert statements
// of both databases:
//   events: received_at, kind, name, uid, uid_field, app_name,
//           phone_platform, value, income, version, created, adid, idfa,
//           ad, body
//   stages: received_at, sid, uid, app_name, uid_field, created,
//           phone_platform, stage_version, time, result, custom, body

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/report-server/report_record.h"

namespace report_server {

// An integer, or a text that may be NULL. Texts point into the report,
// which must outlive the values.
using ColumnValue = std::variant<std::int64_t, std::optional<std::string_view>>;

inline constexpr int kEventColumns = 15;
inline constexpr int kStageColumns = 12;
inline constexpr const char* kEventColumnList =
    "received_at, kind, name, uid, uid_field, app_name, phone_platform, value, income, version,"
    " created, adid, idfa, ad, body";
inline constexpr const char* kStageColumnList =
    "received_at, sid, uid, app_name, uid_field, created, phone_platform, stage_version, time,"
    " result, custom, body";

std::vector<ColumnValue> ColumnValues(const Report& report);

}  // namespace report_server
