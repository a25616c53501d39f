#pragma once
// One client connection of the report server: reads requests one after
// another within the connection timeouts, hands each to the request handler
// and writes its reply. Everything it does runs on the one thread of its
// io_context, and only while bytes come or go, so a slow or silent client
// holds a socket and a little memory, never a thread.

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "tools/report-server/connection_timeouts.h"
#include "tools/report-server/http_exchange.h"

namespace report_server {

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  using OnEnd = std::function<void(HttpSession*)>;

  HttpSession(boost::asio::ip::tcp::socket socket, RequestHandler& handler, const ConnectionTimeouts& timeouts,
              OnEnd on_end);
  ~HttpSession();
  HttpSession(const HttpSession&) = delete;
  HttpSession& operator=(const HttpSession&) = delete;

  void Start();
  // From any thread: a connection waiting for a request closes now; one
  // with a request under way closes after its reply.
  void Close();

 private:
  using Stream = boost::beast::tcp_stream;
  using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;
  enum class State { kWaiting, kReading, kHandling, kReplying, kDone };

  void AwaitRequest();
  void OnFirstBytes(boost::beast::error_code error, std::size_t received);
  void OnHeader(boost::beast::error_code error);
  void ReadBody();
  void OnBody(boost::beast::error_code error);
  void Dispatch();
  void Reply(HttpReply reply, bool keep_alive);
  void OnReplied(boost::beast::error_code error, bool keep_alive);
  // Refuses a request whose body will not be read, then drains what the
  // client still sends, so that it sees the reply instead of a reset.
  void Refuse(int status, std::string_view reason);
  void Drain();
  void End();

  Stream stream_;
  RequestHandler& handler_;
  ConnectionTimeouts timeouts_;
  OnEnd on_end_;
  boost::beast::flat_buffer buffer_;
  std::optional<Parser> parser_;
  Response response_;
  // Keeps the server's threads running while a reply is being computed
  // elsewhere (the batch writer), when no socket operation is pending.
  std::optional<boost::asio::any_io_executor> handling_;
  State state_ = State::kWaiting;
  bool closing_ = false;
  bool drain_after_reply_ = false;
  std::size_t drained_ = 0;
};

}  // namespace report_server
