#pragma once
// What the server answers to the game, apart from HTTP itself. Replies are
// JSON; a refusal has the form {"error": "<short reason>"}.

#include <string>
#include <string_view>

#include "tools/report-server/batch_writer.h"
#include "tools/report-server/http_exchange.h"
#include "tools/report-server/record_store.h"

namespace report_server {

class ReportService {
 public:
  virtual ~ReportService() = default;
  // POST /event/; reply is called once, maybe on another thread.
  virtual void PostEvent(std::string_view content_type, std::string body, ReplyCallback reply) = 0;
  // GET /summary
  virtual HttpReply GetSummary() = 0;
};

// Checks each posted record and stores it through the batch writer.
//   200 {"id": <row>, "kind": "<record kind>"}  stored and committed
//   400 malformed or invalid body, stored nothing
//   415 not sent as application/json, stored nothing
//   500 the database failed, stored nothing
class StoringReportService final : public ReportService {
 public:
  explicit StoringReportService(RecordStore& store) : store_(store), writer_(store) {}
  void PostEvent(std::string_view content_type, std::string body, ReplyCallback reply) override;
  HttpReply GetSummary() override;

 private:
  RecordStore& store_;
  BatchWriter writer_;
};

}  // namespace report_server
