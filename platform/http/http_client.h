#pragma once
// Asynchronous HTTP: requests run on worker threads (cpp-httplib); each
// completion callback runs on the main loop of the runtime that sent the
// request, at the start of a later frame. A runtime that is gone by then
// simply never hears back.
//
// No request outlives its deadline (connecting and the whole answer), an
// answer longer than its limit is refused, and destroying the client (the
// shared one goes at exit) cancels whatever is in flight and waits for its
// workers for well under a second.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class MainThreadQueue;

struct HttpRequest {
  std::string method = "GET";  // GET or POST
  std::string url;             // http://host:port/path?query (https when built with TLS)
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string content_type;
  double deadline_seconds = 15;              // connecting plus the whole answer
  std::size_t max_body_bytes = 1024 * 1024;  // a longer answer is refused
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came (error says why)
  std::string body;
  std::string error;
  bool Answered() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
// Runs on the worker once the answer is in, so reading a large answer never
// holds up the main loop; what it returns runs on the main loop.
using HttpWorkerStep = std::function<std::function<void()>(HttpResponse)>;

// The start of an answer for a log line: at most `limit` bytes, cut at a
// UTF-8 character boundary, with the full length told when it was cut.
std::string AnswerExcerpt(std::string_view body, std::size_t limit = 512);

// The parts of a URL the client needs; false when it is not http(s)://host[:port][/path].
struct HttpUrl {
  std::string scheme;
  std::string host;
  int port = 0;
  std::string target;  // path and query, "/" at least
};
bool ParseHttpUrl(const std::string& url, HttpUrl& out);

// Appends a path ("/event/") to a base address, with exactly one slash between.
std::string JoinUrl(const std::string& base, const std::string& path);

// Percent-encodes a form value (application/x-www-form-urlencoded).
std::string FormEncode(const std::string& value);

class HttpClient {
 public:
  explicit HttpClient(int worker_count = 4);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The process-wide client the game uses.
  static HttpClient& Shared();

  // Main thread: sends the request; `on_done` runs on the current runtime's main loop.
  void Send(HttpRequest request, HttpCallback on_done);
  // Sends and hands the completion to `queue` instead.
  void Send(HttpRequest request, HttpCallback on_done, std::weak_ptr<MainThreadQueue> queue);
  // Sends; `on_worker` takes the answer on the worker thread.
  void SendWithWorkerStep(HttpRequest request, HttpWorkerStep on_worker);
  void SendWithWorkerStep(HttpRequest request, HttpWorkerStep on_worker, std::weak_ptr<MainThreadQueue> queue);

  // Sends; `read` turns the answer into a record on the worker, and
  // `on_done` gets both on the main loop.
  template <class Parsed>
  void SendAndRead(HttpRequest request, std::function<Parsed(const HttpResponse&)> read,
                   std::function<void(const HttpResponse&, Parsed&)> on_done) {
    SendWithWorkerStep(std::move(request), [read = std::move(read),
                                            on_done = std::move(on_done)](HttpResponse response) {
      auto parsed = std::make_shared<Parsed>(read(response));
      return std::function<void()>([on_done, response = std::move(response), parsed] { on_done(response, *parsed); });
    });
  }

  // The state the workers share; it lives as long as the last of them.
  struct State;

  // Blocks until every request sent so far has its answer posted to its
  // queue, so that a run on virtual time sees each answer at the same frame
  // whatever the network's speed. False when `timeout` passes first.
  bool WaitUntilIdle(std::chrono::milliseconds timeout);

 private:
  int worker_count_;
  std::shared_ptr<State> state_;
  std::vector<std::thread> threads_;
};

}  // namespace platform
