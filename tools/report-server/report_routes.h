#pragma once
// Which request goes where:
//   POST /event/            -> ReportService::PostEvent
//   GET  /summary           -> ReportService::GetSummary
//   GET  / and /dashboard/* -> the dashboard, when there is one
// Anything else is answered 404 with a JSON reason.

#include "tools/report-server/dashboard.h"
#include "tools/report-server/http_exchange.h"
#include "tools/report-server/report_service.h"

namespace report_server {

class ReportRoutes final : public RequestHandler {
 public:
  explicit ReportRoutes(ReportService& service, Dashboard* dashboard = nullptr)
      : service_(service), dashboard_(dashboard) {}
  void Handle(HttpRequest request, ReplyCallback reply) override;

 private:
  ReportService& service_;
  Dashboard* dashboard_;
};

}  // namespace report_server
