#pragma once
// Which request goes where:
//   POST /event/   -> ReportService::PostEvent
//   GET  /summary  -> ReportService::GetSummary
// Anything else is answered 404 with a JSON reason.

#include "tools/report-server/http_exchange.h"
#include "tools/report-server/report_service.h"

namespace report_server {

class ReportRoutes final : public RequestHandler {
 public:
  explicit ReportRoutes(ReportService& service) : service_(service) {}
  void Handle(HttpRequest request, ReplyCallback reply) override;

 private:
  ReportService& service_;
};

}  // namespace report_server
