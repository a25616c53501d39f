#include "tools/report-server/http_session.h"

#include <boost/asio/buffer.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <string>
#include <utility>

#include "tools/report-server/report_parser.h"

namespace report_server {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

// Bytes read and thrown away after a refusal before the connection closes.
constexpr std::size_t kMaxDrainBytes = 8 * 1024 * 1024;
constexpr auto kDrainTime = std::chrono::seconds(2);
// Bytes asked for by one read that waits for a request, or drains one.
constexpr std::size_t kFirstRead = 4096;

void SplitTarget(std::string_view target, HttpRequest& request) {
  const auto mark = target.find('?');
  request.path = std::string(target.substr(0, mark));
  if (mark != std::string_view::npos) request.query = std::string(target.substr(mark + 1));
}

}  // namespace

HttpSession::HttpSession(net::ip::tcp::socket socket, RequestHandler& handler, const ConnectionTimeouts& timeouts,
                         OnEnd on_end)
    : stream_(std::move(socket)), handler_(handler), timeouts_(timeouts), on_end_(std::move(on_end)) {}

HttpSession::~HttpSession() { on_end_(this); }

void HttpSession::Start() {
  net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
}

void HttpSession::Close() {
  net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
    self->closing_ = true;
    if (self->state_ == State::kWaiting || self->state_ == State::kReading) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
      self->stream_.cancel();
    }
  });
}

void HttpSession::AwaitRequest() {
  if (closing_) return End();
  state_ = State::kWaiting;
  parser_.emplace();
  parser_->body_limit(kMaxBodyBytes);
  if (buffer_.size() > 0) {
    // Pipelined bytes of the next request are already here.
    stream_.expires_after(timeouts_.request);
    state_ = State::kReading;
    http::async_read_header(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
    return;
  }
  stream_.expires_after(timeouts_.idle);
  stream_.async_read_some(buffer_.prepare(kFirstRead),
                          [self = shared_from_this()](beast::error_code error, std::size_t received) {
                            self->OnFirstBytes(error, received);
                          });
}

void HttpSession::OnFirstBytes(beast::error_code error, std::size_t received) {
  if (error || closing_) return End();
  buffer_.commit(received);
  // The request's own clock starts with its first byte and runs across the
  // header and the body: trickling bytes buys no time.
  stream_.expires_after(timeouts_.request);
  state_ = State::kReading;
  http::async_read_header(stream_, buffer_, *parser_,
                          [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
}

void HttpSession::OnHeader(beast::error_code error) {
  if (error == http::error::body_limit) return Refuse(400, BodyTooLargeReason());
  if (error == http::error::header_limit) return Refuse(431, "request header too large");
  if (error == beast::error::timeout || error == http::error::end_of_stream || closing_) return End();
  if (error == http::error::bad_method || error == http::error::bad_target || error == http::error::bad_version ||
      error == http::error::bad_field || error == http::error::bad_value || error == http::error::bad_content_length ||
      error == http::error::bad_transfer_encoding || error == http::error::bad_line_ending ||
      error == http::error::bad_chunk || error == http::error::bad_obs_fold) {
    return Refuse(400, "malformed HTTP request");
  }
  if (error) return End();
  const auto& header = parser_->get();
  if (beast::iequals(header[http::field::expect], "100-continue") && !parser_->is_done()) {
    // Clients that wait for this before sending a large body.
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    net::async_write(stream_, net::buffer(kContinue.data(), kContinue.size()),
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                       if (error) return self->End();
                       self->ReadBody();
                     });
    return;
  }
  ReadBody();
}

void HttpSession::ReadBody() {
  // The deadline set at the first byte still holds.
  http::async_read(stream_, buffer_, *parser_,
                   [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
  if (error == http::error::body_limit) return Refuse(400, BodyTooLargeReason());
  if (error == beast::error::timeout || closing_) return End();
  if (error) return Refuse(400, "malformed HTTP request");
  Dispatch();
}

void HttpSession::Dispatch() {
  state_ = State::kHandling;
  stream_.expires_never();
  handling_ = net::prefer(stream_.get_executor(), net::execution::outstanding_work.tracked);
  auto message = parser_->release();
  HttpRequest request;
  request.method = std::string(message.method_string());
  SplitTarget(message.target(), request);
  request.content_type = std::string(message[http::field::content_type]);
  request.body = std::move(message.body());
  const bool keep_alive = message.keep_alive();
  // The reply may come from another thread; it is written on this one.
  handler_.Handle(std::move(request), [self = shared_from_this(), keep_alive](HttpReply reply) {
    net::post(self->stream_.get_executor(),
              [self, keep_alive, reply = std::move(reply)]() mutable { self->Reply(std::move(reply), keep_alive); });
  });
}

void HttpSession::Reply(HttpReply reply, bool keep_alive) {
  state_ = State::kReplying;
  handling_.reset();
  response_ = Response(static_cast<http::status>(reply.status), 11);
  response_.set(http::field::content_type, reply.content_type);
  for (const auto& [name, value] : reply.headers) response_.set(name, value);
  response_.body() = std::move(reply.body);
  response_.keep_alive(keep_alive && !closing_);
  response_.prepare_payload();
  stream_.expires_after(timeouts_.reply);
  http::async_write(stream_, response_,
                    [self = shared_from_this(), keep = response_.keep_alive()](beast::error_code error, std::size_t) {
                      self->OnReplied(error, keep);
                    });
}

void HttpSession::OnReplied(beast::error_code error, bool keep_alive) {
  if (error) return End();
  if (drain_after_reply_) return Drain();
  if (!keep_alive) return End();
  AwaitRequest();
}

void HttpSession::Refuse(int status, std::string_view reason) {
  drain_after_reply_ = true;
  Reply(ErrorReply(status, reason), false);
}

void HttpSession::Drain() {
  if (drained_ == 0) {
    beast::error_code ignored;
    stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(kDrainTime);
  }
  buffer_.consume(buffer_.size());
  stream_.async_read_some(buffer_.prepare(kFirstRead),
                          [self = shared_from_this()](beast::error_code error, std::size_t received) {
                            self->drained_ += received;
                            if (error || self->drained_ >= kMaxDrainBytes) return self->End();
                            self->Drain();
                          });
}

void HttpSession::End() {
  state_ = State::kDone;
  handling_.reset();
  beast::error_code ignored;
  stream_.socket().shutdown(net::ip::tcp::socket::shutdown_both, ignored);
  stream_.close();
}

}  // namespace report_server
