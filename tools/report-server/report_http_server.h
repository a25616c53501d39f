#pragma once
// The HTTP side of the report server: binds a socket, accepts connections
// and runs each as an HttpSession, which hands every request to the
// RequestHandler. The server is non-blocking: a few threads serve any
// number of connections, and a slow client is cut off by the timeouts
// instead of holding a worker.

#include <memory>
#include <string>

#include "tools/report-server/connection_timeouts.h"
#include "tools/report-server/http_exchange.h"

namespace report_server {

class ReportHttpServer {
 public:
  explicit ReportHttpServer(RequestHandler& handler, ConnectionTimeouts timeouts = {});
  ~ReportHttpServer();
  ReportHttpServer(const ReportHttpServer&) = delete;
  ReportHttpServer& operator=(const ReportHttpServer&) = delete;

  // Binds host:port (port 0 picks a free one) and returns the bound port.
  // Throws std::runtime_error when the address cannot be bound.
  int Bind(const std::string& host, int port);

  // Accepts and answers requests until Stop(); requests under way are
  // finished before it returns.
  void Serve();

  // Makes Serve() return, or keeps it from starting. Any thread, any time.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace report_server
