#pragma once
// Asynchronous HTTP: requests run on worker threads (cpp-httplib); each
// completion callback runs on the main loop of the runtime that sent the
// request, at the start of a later frame. A runtime that is gone by then
// simply never hears back.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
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
  double timeout_seconds = 10;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came (error says why)
  std::string body;
  std::string error;
  bool Answered() const { return error.empty(); }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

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

  // Blocks until every request sent so far has its answer posted to its
  // queue, so that a run on virtual time sees each answer at the same frame
  // whatever the network's speed. False when `timeout` passes first.
  bool WaitUntilIdle(std::chrono::milliseconds timeout);

  // Performs a request on the calling thread.
  static HttpResponse Perform(const HttpRequest& request);

 private:
  struct Job {
    HttpRequest request;
    HttpCallback on_done;
    std::weak_ptr<MainThreadQueue> queue;
  };
  void WorkerLoop();

  int worker_count_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  int performing_ = 0;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace platform
