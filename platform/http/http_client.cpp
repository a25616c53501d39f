#include "platform/http/http_client.h"

#include <httplib.h>

#include <charconv>
#include <chrono>

#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Names a request in failure reports without its query, which may carry keys.
std::string Describe(const HttpRequest& request) {
  const std::string url = request.url.substr(0, request.url.find('?'));
  return "HTTP " + request.method + " " + url;
}

}  // namespace

bool ParseHttpUrl(const std::string& url, HttpUrl& out) {
  const size_t scheme_end = url.find("://");
  if (scheme_end == std::string::npos) return false;
  out.scheme = Lowercase(url.substr(0, scheme_end));
  if (out.scheme != "http" && out.scheme != "https") return false;
  const size_t host_start = scheme_end + 3;
  const size_t target_start = url.find_first_of("/?", host_start);
  const std::string authority = url.substr(host_start, target_start - host_start);
  out.target = target_start == std::string::npos ? "/" : url.substr(target_start);
  if (out.target.front() == '?') out.target = "/" + out.target;
  const size_t colon = authority.rfind(':');
  const bool bracketed = !authority.empty() && authority.front() == '[';
  if (colon != std::string::npos && (!bracketed || authority.find(']') < colon)) {
    out.host = authority.substr(0, colon);
    const std::string port = authority.substr(colon + 1);
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), out.port);
    if (error != std::errc{} || end != port.data() + port.size() || out.port <= 0 || out.port > 65535) return false;
  } else {
    out.host = authority;
    out.port = out.scheme == "https" ? 443 : 80;
  }
  if (bracketed && out.host.size() > 2) out.host = out.host.substr(1, out.host.size() - 2);
  return !out.host.empty();
}

std::string JoinUrl(const std::string& base, const std::string& path) {
  std::string joined = base;
  while (!joined.empty() && joined.back() == '/') joined.pop_back();
  if (path.empty() || path.front() != '/') joined += '/';
  return joined + path;
}

std::string FormEncode(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

HttpClient::HttpClient(int worker_count) : worker_count_(worker_count) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

void HttpClient::Send(HttpRequest request, HttpCallback on_done) {
  Send(std::move(request), std::move(on_done), Runtime::Current().MainQueueHandle());
}

void HttpClient::Send(HttpRequest request, HttpCallback on_done, std::weak_ptr<MainThreadQueue> queue) {
  {
    std::lock_guard lock(mutex_);
    if (workers_.empty()) {
      for (int i = 0; i < worker_count_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
    }
    jobs_.push_back({std::move(request), std::move(on_done), std::move(queue)});
  }
  wake_.notify_one();
}

void HttpClient::WorkerLoop() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++performing_;
    }
    HttpResponse response = Perform(job.request);
    if (auto queue = job.queue.lock()) {
      queue->Post(Describe(job.request), [on_done = std::move(job.on_done), response = std::move(response)] {
        if (on_done) on_done(response);
      });
    }
    {
      std::lock_guard lock(mutex_);
      --performing_;
    }
    idle_.notify_all();
  }
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return jobs_.empty() && performing_ == 0; });
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
  HttpResponse response;
  HttpUrl url;
  if (!ParseHttpUrl(request.url, url)) {
    response.error = "not an http address";
    return response;
  }
  std::unique_ptr<httplib::ClientImpl> client;
  if (url.scheme == "https") {
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
    auto secure = std::make_unique<httplib::SSLClient>(url.host, url.port);
    secure->enable_server_certificate_verification(true);
    client = std::move(secure);
#else
    response.error = "https is not supported by this build of cpp-httplib";
    return response;
#endif
  } else {
    client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
  }
  const auto timeout = std::chrono::duration<double>(request.timeout_seconds);
  const time_t seconds = static_cast<time_t>(request.timeout_seconds);
  const time_t micros = static_cast<time_t>((timeout.count() - static_cast<double>(seconds)) * 1e6);
  client->set_connection_timeout(seconds, micros);
  client->set_read_timeout(seconds, micros);
  client->set_write_timeout(seconds, micros);

  httplib::Headers headers;
  for (const auto& [name, value] : request.headers) headers.emplace(name, value);
  if (request.method != "GET" && request.method != "POST") {
    response.error = "unsupported method " + request.method;
    return response;
  }
  httplib::Result result = request.method == "GET"
                               ? client->Get(url.target.c_str(), headers)
                               : client->Post(url.target.c_str(), headers, request.body,
                                              request.content_type.empty() ? "text/plain" : request.content_type.c_str());
  if (!result) {
    response.error = httplib::to_string(result.error());
    return response;
  }
  response.status = result->status;
  response.body = result->body;
  return response;
}

}  // namespace platform
