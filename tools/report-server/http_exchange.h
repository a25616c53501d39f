#pragma once
// One HTTP request as the report server's handlers see it, and the reply
// they give, free of any HTTP library.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace report_server {

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string path;    // the target without its query
  std::string query;   // after '?', empty when there is none
  std::string content_type;
  std::string body;
};

struct HttpReply {
  HttpReply() = default;
  HttpReply(int status, std::string body, std::string content_type = "application/json")
      : status(status), body(std::move(body)), content_type(std::move(content_type)) {}

  int status = 200;
  std::string body;  // JSON text unless content_type says otherwise
  std::string content_type = "application/json";
  std::vector<std::pair<std::string, std::string>> headers;  // extra ones
};

// Called exactly once per request, from any thread.
using ReplyCallback = std::function<void(HttpReply)>;

// {"error": "<reason>"} with the given status.
HttpReply ErrorReply(int status, std::string_view reason);

// What answers the requests; the HTTP server owns none of the rules.
class RequestHandler {
 public:
  virtual ~RequestHandler() = default;
  virtual void Handle(HttpRequest request, ReplyCallback reply) = 0;
};

}  // namespace report_server
