#pragma once
// The summary as JSON text, the same for GET /summary and --summary:
// {"events": {"<name>": <count>, ...}, "stages": {"<sid>": <count>, ...}}
// with the names in byte order.

#include <string>

#include "tools/report-server/record_summary.h"

namespace report_server {

std::string SummaryJson(const RecordSummary& summary);

}  // namespace report_server
