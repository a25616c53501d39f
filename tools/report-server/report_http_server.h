#pragma once
// The HTTP side of the report server: binds a socket, routes
//   POST /event/   -> ReportService::PostEvent
//   GET  /summary  -> ReportService::GetSummary
// and answers anything else, and any body over kMaxBodyBytes, with a JSON
// {"error": ...} of its own. Requests run on a pool of worker threads.

#include <memory>
#include <string>

#include "tools/report-server/report_service.h"

namespace report_server {

class ReportHttpServer {
 public:
  explicit ReportHttpServer(ReportService& service);
  ~ReportHttpServer();
  ReportHttpServer(const ReportHttpServer&) = delete;
  ReportHttpServer& operator=(const ReportHttpServer&) = delete;

  // Binds host:port (port 0 picks a free one) and returns the bound port.
  // Throws std::runtime_error when the address cannot be bound.
  int Bind(const std::string& host, int port);

  // Accepts and answers requests until Stop(); requests under way are
  // finished before it returns. Throws std::runtime_error if listening fails.
  void Serve();

  // Makes Serve() return, or keeps it from starting. Any thread, any time.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace report_server
