#pragma once
// What the server answers, apart from HTTP itself: the HTTP layer hands each
// request here and sends back the reply. Replies are JSON; a refusal has the
// form {"error": "<short reason>"}.

#include <string>
#include <string_view>

#include "tools/report-server/record_store.h"

namespace report_server {

struct HttpReply {
  int status = 200;
  std::string body;  // JSON text
};

HttpReply ErrorReply(int status, std::string_view reason);

class ReportService {
 public:
  virtual ~ReportService() = default;
  // POST /event/
  virtual HttpReply PostEvent(std::string_view content_type, std::string_view body) = 0;
  // GET /summary
  virtual HttpReply GetSummary() = 0;
};

// Checks each posted record and stores it.
//   200 {"id": <row>, "kind": "<record kind>"}  stored
//   400 malformed or invalid body, stored nothing
//   415 not sent as application/json, stored nothing
//   500 the database failed, stored nothing
class StoringReportService final : public ReportService {
 public:
  explicit StoringReportService(RecordStore& store) : store_(store) {}
  HttpReply PostEvent(std::string_view content_type, std::string_view body) override;
  HttpReply GetSummary() override;

 private:
  RecordStore& store_;
};

}  // namespace report_server
