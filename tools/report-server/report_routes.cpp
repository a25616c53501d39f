#include "tools/report-server/report_routes.h"

#include <utility>

namespace report_server {

void ReportRoutes::Handle(HttpRequest request, ReplyCallback reply) {
  if (request.method == "POST" && request.path == "/event/") {
    return service_.PostEvent(request.content_type, std::move(request.body), std::move(reply));
  }
  if (request.method == "GET" && request.path == "/summary") return reply(service_.GetSummary());
  reply(ErrorReply(404, "no such endpoint; use POST /event/ or GET /summary"));
}

}  // namespace report_server
