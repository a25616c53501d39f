#include "tools/report-server/summary_json.h"

#include <nlohmann/json.hpp>

namespace report_server {

std::string SummaryJson(const RecordSummary& summary) {
  nlohmann::json document = {{"events", nlohmann::json::object()}, {"stages", nlohmann::json::object()}};
  for (const auto& [name, count] : summary.events) document["events"][name] = count;
  for (const auto& [sid, count] : summary.stages) document["stages"][sid] = count;
  // Names stay readable UTF-8; a byte that is not UTF-8 (only possible in a
  // file written by something else) becomes U+FFFD instead of failing.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace report_server
