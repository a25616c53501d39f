#include "tools/report-server/report_http_server.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "tools/report-server/http_session.h"

namespace report_server {
namespace {

namespace net = boost::asio;
using net::ip::tcp;

// Connections waiting to be accepted; enough for a burst of clients.
constexpr int kBacklog = 1024;

int ServingThreads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 16u)); }

}  // namespace

// One io_context per thread, each connection on one of them: a reply handed
// over by the batch writer wakes exactly the thread that owns it, instead of
// every thread contending for one shared queue.
struct ReportHttpServer::Impl {
  Impl(RequestHandler& handler, ConnectionTimeouts timeouts)
      : handler(handler), timeouts(timeouts), contexts(MakeContexts()) {
    for (const auto& context : contexts) keep_running.emplace_back(context->get_executor());
  }

  static std::vector<std::unique_ptr<net::io_context>> MakeContexts() {
    std::vector<std::unique_ptr<net::io_context>> made;
    for (int i = 0; i < ServingThreads(); ++i) made.push_back(std::make_unique<net::io_context>(1));
    return made;
  }

  net::io_context& NextContext() { return *contexts[next_context++ % contexts.size()]; }

  void Accept() {
    acceptor.async_accept(NextContext(), [this](boost::system::error_code error, tcp::socket socket) {
      boost::system::error_code ignored;
      if (error) {
        // Closed by Stop(); anything else (too many open files) is passing.
        if (error != net::error::operation_aborted) Accept();
        return;
      }
      // A reply goes out in more than one write; without this, Nagle's
      // algorithm holds the last one until the peer's delayed ACK.
      socket.set_option(tcp::no_delay(true), ignored);
      auto session = std::make_shared<HttpSession>(std::move(socket), handler, timeouts,
                                                   [this](HttpSession* ended) { Forget(ended); });
      {
        std::lock_guard lock(sessions_mutex);
        if (closed) return;  // the session closes its socket as it goes
        sessions[session.get()] = session;
      }
      session->Start();
      Accept();
    });
  }

  void Forget(HttpSession* ended) {
    std::lock_guard lock(sessions_mutex);
    sessions.erase(ended);
  }

  void CloseEverything() {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    std::vector<std::shared_ptr<HttpSession>> open;
    {
      std::lock_guard lock(sessions_mutex);
      closed = true;
      for (const auto& [key, session] : sessions) {
        if (auto alive = session.lock()) open.push_back(std::move(alive));
      }
    }
    for (const auto& session : open) session->Close();
    // Each thread now returns once its last connection has ended.
    keep_running.clear();
  }

  RequestHandler& handler;
  ConnectionTimeouts timeouts;
  // Before the io_context: sessions still queued in it forget themselves
  // here when it goes.
  std::mutex sessions_mutex;
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions;
  bool closed = false;

  std::vector<std::unique_ptr<net::io_context>> contexts;
  std::vector<net::executor_work_guard<net::io_context::executor_type>> keep_running;
  std::size_t next_context = 0;  // used by the accepting thread only
  tcp::acceptor acceptor{*contexts.front()};

  std::mutex state_mutex;
  bool stop_requested = false;
};

ReportHttpServer::ReportHttpServer(RequestHandler& handler, ConnectionTimeouts timeouts)
    : impl_(std::make_unique<Impl>(handler, timeouts)) {}

ReportHttpServer::~ReportHttpServer() { Stop(); }

int ReportHttpServer::Bind(const std::string& host, int port) {
  const auto refuse = [&] { return std::runtime_error("cannot listen on " + host + " port " + std::to_string(port)); };
  boost::system::error_code error;
  tcp::resolver resolver(*impl_->contexts.front());
  const auto endpoints =
      resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
  if (error) throw refuse();
  auto& acceptor = impl_->acceptor;
  for (const auto& entry : endpoints) {
    acceptor.close(error);
    acceptor.open(entry.endpoint().protocol(), error);
    if (error) continue;
    // Allows a quick restart; unlike SO_REUSEPORT it never lets a second
    // server share the port and take half the traffic.
    acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    acceptor.bind(entry.endpoint(), error);
    if (error) continue;
    acceptor.listen(kBacklog, error);
    if (error) continue;
    return acceptor.local_endpoint().port();
  }
  acceptor.close(error);
  throw refuse();
}

void ReportHttpServer::Serve() {
  {
    std::lock_guard lock(impl_->state_mutex);
    if (impl_->stop_requested || !impl_->acceptor.is_open()) return;
    impl_->Accept();
  }
  std::vector<std::thread> helpers;
  for (std::size_t i = 1; i < impl_->contexts.size(); ++i) {
    helpers.emplace_back([context = impl_->contexts[i].get()] { context->run(); });
  }
  impl_->contexts.front()->run();
  for (auto& helper : helpers) helper.join();
}

void ReportHttpServer::Stop() {
  std::lock_guard lock(impl_->state_mutex);
  if (impl_->stop_requested) return;
  impl_->stop_requested = true;
  // On the server's threads, so that it never races with an accept.
  net::post(*impl_->contexts.front(), [impl = impl_.get()] { impl->CloseEverything(); });
}

}  // namespace report_server
