#include "tools/report-server/report_service.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "tools/report-server/content_type.h"
#include "tools/report-server/report_parser.h"
#include "tools/report-server/summary_json.h"

namespace report_server {
namespace {

HttpReply StorageFailure(const StorageError& error) {
  // The cause goes to the operator, not to the peer.
  std::cerr << "report-server: " << error.what() << '\n';
  return ErrorReply(500, "the record could not be stored");
}

}  // namespace

HttpReply ErrorReply(int status, std::string_view reason) {
  const nlohmann::json body = {{"error", reason}};
  return {status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

HttpReply StoringReportService::PostEvent(std::string_view content_type, std::string_view body) {
  if (!IsJsonContentType(content_type)) {
    return ErrorReply(415, "Content-Type must be application/json");
  }
  Report report;
  try {
    report = ParseReport(body);
  } catch (const InvalidReport& invalid) {
    return ErrorReply(400, invalid.what());
  }
  try {
    const auto id = store_.Store(report);
    const nlohmann::json reply = {{"id", id}, {"kind", KindName(report)}};
    return {200, reply.dump()};
  } catch (const StorageError& error) {
    return StorageFailure(error);
  }
}

HttpReply StoringReportService::GetSummary() {
  try {
    return {200, SummaryJson(store_.Summarise())};
  } catch (const StorageError& error) {
    std::cerr << "report-server: " << error.what() << '\n';
    return ErrorReply(500, "the summary could not be read");
  }
}

}  // namespace report_server
