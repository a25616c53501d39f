/*
 * Chooses who answers a request by method and exact path, so "/event" without the final slash gets
 * a 404. Each path through Handle either calls the reply callback once or hands it to PostEvent.
 */
#include "tools/report-server/report_routes.h"

#include <utility>

namespace report_server {

void ReportRoutes::Handle(HttpRequest request, ReplyCallback reply) {
  if (request.method == "POST" && request.path == "/event/") {
    return service_.PostEvent(request.content_type, std::move(request.body), std::move(reply));
  }
  if (request.method != "GET") return reply(ErrorReply(404, "no such endpoint; use POST /event/ or GET /summary"));
  if (request.path == "/summary") return reply(service_.GetSummary());
  if (dashboard_ != nullptr) {
    if (auto page = dashboard_->Get(request.path, request.query)) return reply(std::move(*page));
  }
  reply(ErrorReply(404, "no such endpoint; use POST /event/ or GET /summary"));
}

}  // namespace report_server
