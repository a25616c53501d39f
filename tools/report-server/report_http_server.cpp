#include "tools/report-server/report_http_server.h"

#include <chrono>
#include <iostream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>

#include "tools/report-server/report_parser.h"

namespace report_server {
namespace {

constexpr const char* kJson = "application/json";

void Send(httplib::Response& response, const HttpReply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, kJson);
}

// httplib listens with a backlog of 5, fixed when the library was built.
// When more clients than that connect at once the kernel drops handshakes
// and clients fail; listen() on a bound socket again sets a longer queue.
class Server : public httplib::Server {
 public:
  void LengthenBacklog() {
    if (::listen(svr_sock_, kBacklog) != 0) throw std::runtime_error("cannot lengthen the listen queue");
  }

 private:
  static constexpr int kBacklog = 1024;
};

}  // namespace

struct ReportHttpServer::Impl {
  explicit Impl(ReportService& service) : service(service) {}

  ReportService& service;
  Server server;

  std::mutex state_mutex;
  bool stop_requested = false;
  bool serving = false;
};

ReportHttpServer::ReportHttpServer(ReportService& service) : impl_(std::make_unique<Impl>(service)) {
  auto& server = impl_->server;
  // httplib reads no more than this and answers 413; the error handler below
  // turns that into the 400 every other refused body gets.
  server.set_payload_max_length(kMaxBodyBytes);
  // httplib's default also sets SO_REUSEPORT, which lets a second server bind
  // the same port and silently take half the traffic into another file.
  // SO_REUSEADDR alone still allows a quick restart.
  // A reply goes out in more than one write; without this, Nagle's algorithm
  // holds the last one until the peer's delayed ACK, some 40 ms per request.
  server.set_tcp_nodelay(true);
  server.set_socket_options([](socket_t sock) {
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  server.Post("/event/", [this](const httplib::Request& request, httplib::Response& response) {
    Send(response, impl_->service.PostEvent(request.get_header_value("Content-Type"), request.body));
  });
  server.Get("/summary", [this](const httplib::Request&, httplib::Response& response) {
    Send(response, impl_->service.GetSummary());
  });

  // Called for every answer of status 400 or more; only answers that have
  // no body yet (httplib's own refusals) are filled in here.
  const httplib::Server::HandlerWithResponse fill_refusal = [](const httplib::Request&,
                                                               httplib::Response& response) {
    if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
    if (response.status == 413) {
      Send(response, ErrorReply(400, BodyTooLargeReason()));
    } else if (response.status == 404) {
      Send(response, ErrorReply(404, "no such endpoint; use POST /event/ or GET /summary"));
    } else {
      Send(response, ErrorReply(response.status, "request refused"));
    }
    return httplib::Server::HandlerResponse::Handled;
  };
  server.set_error_handler(fill_refusal);
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        try {
          std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
          std::cerr << "report-server: " << error.what() << '\n';
        } catch (...) {
          std::cerr << "report-server: unknown exception\n";
        }
        Send(response, ErrorReply(500, "internal error"));
      });
}

ReportHttpServer::~ReportHttpServer() { Stop(); }

int ReportHttpServer::Bind(const std::string& host, int port) {
  auto& server = impl_->server;
  if (port == 0) {
    const int bound = server.bind_to_any_port(host);
    if (bound > 0) {
      server.LengthenBacklog();
      return bound;
    }
  } else if (server.bind_to_port(host, port)) {
    server.LengthenBacklog();
    return port;
  }
  throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port));
}

void ReportHttpServer::Serve() {
  {
    std::lock_guard lock(impl_->state_mutex);
    if (impl_->stop_requested) return;
    impl_->serving = true;
  }
  const bool listened = impl_->server.listen_after_bind();
  std::lock_guard lock(impl_->state_mutex);
  impl_->serving = false;
  if (!listened && !impl_->stop_requested) throw std::runtime_error("the server stopped listening");
}

void ReportHttpServer::Stop() {
  std::unique_lock lock(impl_->state_mutex);
  if (impl_->stop_requested) return;
  impl_->stop_requested = true;
  // httplib ignores stop() until its accept loop has begun, so a Stop that
  // races with the start of Serve waits for the loop (or for Serve to end).
  while (impl_->serving && !impl_->server.is_running()) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    lock.lock();
  }
  if (impl_->serving) impl_->server.stop();
}

}  // namespace report_server
