/*
 * Flattens a checked report into the values that an insert statement binds by position.
 * ColumnValues looks at which record the variant holds, and the matching helper lists its members
 * in column order, with the receive time first and the raw body last.
 */
#include "tools/report-server/record_columns.h"

namespace report_server {
namespace {

// Keeps an absent text absent, so it is stored as NULL; a present but empty text stays an empty
// string.
std::optional<std::string_view> View(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return std::string_view(*text);
}

std::vector<ColumnValue> EventColumns(const EventRecord& event, const Report& report) {
  return {report.received_at,
          KindName(event),
          event.name,
          event.uid,
          event.uid_field,
          event.app_name,
          event.phone_platform,
          std::int64_t{event.value},
          std::int64_t{event.income},
          event.version,
          event.created,
          View(event.adid),
          View(event.idfa),
          View(event.ad),
          report.body};
}

std::vector<ColumnValue> StageColumns(const StageRecord& stage, const Report& report) {
  // Here created follows uid_field, unlike in events. Neighbouring values share a type, so a
  // swapped pair would still compile.
  return {report.received_at,
          stage.sid,
          stage.uid,
          stage.app_name,
          stage.uid_field,
          stage.created,
          stage.phone_platform,
          stage.stage_version,
          std::int64_t{stage.time},
          std::int64_t{stage.result},
          stage.custom,
          report.body};
}

}  // namespace

std::vector<ColumnValue> ColumnValues(const Report& report) {
  if (const auto* event = std::get_if<EventRecord>(&report.record)) return EventColumns(*event, report);
  return StageColumns(std::get<StageRecord>(report.record), report);
}

}  // namespace report_server
