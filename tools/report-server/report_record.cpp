/*
 * Derives the kind name from which optional member is present, even if it is empty. ParseReport
 * admits at most one, so the test order does not matter for its records.
 */
#include "tools/report-server/report_record.h"

namespace report_server {

std::string_view KindName(const EventRecord& event) {
  if (event.adid) return "NeedSend_Android";
  if (event.idfa) return "NeedSend_iOS";
  if (event.ad) return "NeedSend_DeepLink";
  return "NeedSend";
}

std::string_view KindName(const Report& report) {
  if (const auto* event = std::get_if<EventRecord>(&report.record)) return KindName(*event);
  return "Stage";
}

}  // namespace report_server
