#include "tools/report-server/report_service.h"

#include <ctime>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "tools/report-server/content_type.h"
#include "tools/report-server/report_parser.h"
#include "tools/report-server/summary_json.h"

namespace report_server {

HttpReply ErrorReply(int status, std::string_view reason) {
  const nlohmann::json body = {{"error", reason}};
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void StoringReportService::PostEvent(std::string_view content_type, std::string body, ReplyCallback reply) {
  if (!IsJsonContentType(content_type)) {
    return reply(ErrorReply(415, "Content-Type must be application/json"));
  }
  Report report;
  try {
    report = ParseReport(std::move(body));
  } catch (const InvalidReport& invalid) {
    return reply(ErrorReply(400, invalid.what()));
  }
  report.received_at = static_cast<std::int64_t>(std::time(nullptr));
  // One of five fixed names, so it needs no escaping; the reply is built
  // on the writer thread and must be cheap.
  const std::string_view kind = KindName(report);
  writer_.Submit(std::move(report), [reply = std::move(reply), kind](std::optional<std::int64_t> id) {
    if (!id) return reply(ErrorReply(500, "the record could not be stored"));
    reply({200, "{\"id\":" + std::to_string(*id) + ",\"kind\":\"" + std::string(kind) + "\"}"});
  });
}

HttpReply StoringReportService::GetSummary() {
  try {
    return {200, SummaryJson(Summarise(store_))};
  } catch (const StorageError& error) {
    // The cause goes to the operator, not to the peer.
    std::cerr << "report-server: " << error.what() << '\n';
    return ErrorReply(500, "the summary could not be read");
  }
}

}  // namespace report_server
