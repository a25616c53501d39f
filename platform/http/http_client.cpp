/*
 * Runs HTTP requests on a pool of worker threads and hands the answers to a main-thread queue. A
 * request joins a shared job list; a worker takes it, performs it with cpp-httplib, runs the
 * caller's worker step on the answer and posts the function that step returns. A separate watchdog
 * thread stops requests that outlive their deadline. The client and its threads share one State
 * under one mutex, and each thread co-owns it, so a thread left behind by the destructor still has
 * it. The URL and text helpers use none of that state.
 */
#include "platform/http/http_client.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <list>
#include <mutex>

#include "platform/runtime/failure.h"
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
  // In a bracketed IPv6 host only a colon after the "]" starts a port; the colons of "[::1]"
  // belong to the address, which then gets the scheme's default port.
  if (colon != std::string::npos && (!bracketed || authority.find(']') < colon)) {
    out.host = authority.substr(0, colon);
    const std::string port = authority.substr(colon + 1);
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), out.port);
    // The number must use up the whole text, so an empty port and "80x" are both refused.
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
  // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The unsigned type keeps bytes above 127
  // valid for isalnum and as indexes into kHex.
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

// `limit` counts bytes of the body, not of the note appended after them. "aéb" is 4 bytes; a limit
// of 2 would split the "é", so the cut moves back to 1 and gives "a... (4 bytes)".
std::string AnswerExcerpt(std::string_view body, std::size_t limit) {
  if (body.size() <= limit) return std::string(body);
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return std::string(body.substr(0, cut)) + "... (" + std::to_string(body.size()) + " bytes)";
}

namespace {

using Clock = std::chrono::steady_clock;

// How long destroying the client waits for its workers before leaving the
// ones still stuck (in a name lookup, which nothing can interrupt) behind.
constexpr auto kStopWait = std::chrono::milliseconds(500);
// How often a request past its deadline is told to stop again, for one that
// was still connecting the first time.
constexpr auto kStopRepeat = std::chrono::milliseconds(50);

// One request on a worker, as the watchdog sees it.
struct InFlight {
  // Owned by Perform, and valid for as long as this entry is in State::in_flight.
  httplib::ClientImpl* client = nullptr;
  Clock::time_point deadline;
  // Atomic because the receiving callbacks in Perform read it without the mutex.
  std::atomic<bool> given_up{false};
  // Tells a stop by the closing client from a missed deadline; written and read under the mutex.
  bool cancelled = false;
};

}  // namespace

struct HttpClient::State {
  struct Job {
    HttpRequest request;
    HttpWorkerStep on_worker;
    // Weak, so a waiting request does not keep the queue alive; if the queue is gone, the answer
    // is dropped.
    std::weak_ptr<MainThreadQueue> queue;
  };

  std::mutex mutex;
  std::condition_variable wake;      // workers: a job or the stop
  std::condition_variable watch;     // watchdog: a request began, or the stop
  std::condition_variable finished;  // the destructor: a thread has ended
  std::condition_variable idle;      // WaitUntilIdle: a request's answer is posted
  std::deque<Job> jobs;
  std::list<InFlight*> in_flight;
  bool stopping = false;
  int running_threads = 0;
  int performing = 0;  // jobs taken by a worker whose answer is not posted yet

  void WorkerLoop();
  void WatchdogLoop();
  HttpResponse Perform(const HttpRequest& request);
  void ThreadEnded() {
    std::lock_guard lock(mutex);
    --running_threads;
    finished.notify_all();
  }
};

void HttpClient::State::WorkerLoop() {
  while (true) {
    Job job;
    {
      std::unique_lock lock(mutex);
      wake.wait(lock, [this] { return stopping || !jobs.empty(); });
      // Stopping wins over jobs still waiting.
      if (stopping) break;
      job = std::move(jobs.front());
      jobs.pop_front();
      ++performing;
    }
    // Runs without the lock, so other workers and new requests go on during the transfer.
    HttpResponse response = Perform(job.request);
    {
      // A client going away cancelled the request: nobody waits for it.
      std::lock_guard lock(mutex);
      if (stopping) break;
    }
    std::function<void()> on_main;
    const bool readable = RunGuarded(Describe(job.request), [&] { on_main = job.on_worker(std::move(response)); });
    if (auto queue = job.queue.lock(); queue && readable && on_main) {
      queue->Post(Describe(job.request), std::move(on_main));
    }
    {
      // Lowered only after the post, so WaitUntilIdle cannot report idle while an answer is still
      // on its way to the queue.
      std::lock_guard lock(mutex);
      --performing;
    }
    idle.notify_all();
  }
  ThreadEnded();
}

// Stops every request past its deadline (and all of them once stopping),
// again every kStopRepeat until its worker is done with it.
void HttpClient::State::WatchdogLoop() {
  std::unique_lock lock(mutex);
  // Once stopping, the loop goes on until no request is left in flight, since a single stop() may
  // come too early to take effect.
  while (!(stopping && in_flight.empty())) {
    const Clock::time_point now = Clock::now();
    // Only an upper bound for the sleep: a new request or the stop wakes the thread sooner, and
    // the loop below shortens it to the nearest deadline.
    Clock::time_point next = now + std::chrono::hours(1);
    for (InFlight* request : in_flight) {
      if (stopping) request->cancelled = true;
      if (request->cancelled || now >= request->deadline) {
        request->given_up = true;
        // Called under the mutex: Perform takes its entry off the list under the same mutex before
        // its client is destroyed, so the pointer is still good here.
        request->client->stop();
        next = std::min(next, now + kStopRepeat);
      } else {
        next = std::min(next, request->deadline);
      }
    }
    watch.wait_until(lock, next);
  }
  lock.unlock();
  ThreadEnded();
}

// True once no job is queued or being performed, false on timeout. Idle means that the answers
// were posted, not that the main thread has run them.
bool HttpClient::WaitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(state_->mutex);
  return state_->idle.wait_for(lock, timeout, [this] { return state_->jobs.empty() && state_->performing == 0; });
}

// Performs one request, blocking its worker. Failures come back as text in `error` with an empty
// body; `status` is set only when a whole answer arrived, which includes answers such as 404.
HttpResponse HttpClient::State::Perform(const HttpRequest& request) {
  HttpResponse response;
  HttpUrl url;
  if (!ParseHttpUrl(request.url, url)) {
    response.error = "not an http address";
    return response;
  }
  if (request.method != "GET" && request.method != "POST") {
    response.error = "unsupported method " + request.method;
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
  // Each wait is bounded by the whole deadline too; the watchdog ends a
  // request whose waits add up to more.
  const double deadline = std::max(request.deadline_seconds, 0.001);
  // The timeouts take whole seconds and microseconds apart: 2.5 s becomes 2 and 500000. The lower
  // bound above turns a zero or negative deadline into 1 ms.
  const time_t seconds = static_cast<time_t>(deadline);
  const time_t micros = static_cast<time_t>((deadline - static_cast<double>(seconds)) * 1e6);
  client->set_connection_timeout(seconds, micros);
  client->set_read_timeout(seconds, micros);
  client->set_write_timeout(seconds, micros);

  InFlight watched;
  watched.client = client.get();
  watched.deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(deadline));
  {
    std::lock_guard lock(mutex);
    // Checked under the same lock that adds the entry, so a request either sees the stop here or
    // is on the list where the watchdog finds it.
    if (stopping) {
      response.error = "cancelled";
      return response;
    }
    in_flight.push_back(&watched);
  }
  watch.notify_all();

  httplib::Request sent;
  sent.method = request.method;
  sent.path = url.target;
  for (const auto& [name, value] : request.headers) sent.headers.emplace(name, value);
  if (request.method == "POST") {
    sent.body = request.body;
    sent.set_header("Content-Type", request.content_type.empty() ? "text/plain" : request.content_type);
  }
  bool too_large = false;
  sent.response_handler = [&](const httplib::Response& head) {
    // A declared length over the limit is refused before any of it is read.
    const std::string length = head.get_header_value("Content-Length");
    std::uint64_t declared = 0;
    // A missing or unreadable length does not refuse the answer; the receiver below then counts
    // the bytes. A number too big for 64 bits counts as too large.
    const auto [end, failure] = std::from_chars(length.data(), length.data() + length.size(), declared);
    too_large =
        (failure == std::errc{} && declared > request.max_body_bytes) || failure == std::errc::result_out_of_range;
    return !too_large && !watched.given_up;
  };
  sent.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
    // Tested before appending, so the body never grows past the limit: with 8 bytes held and a
    // limit of 10, a piece of 3 ends the transfer.
    too_large = response.body.size() + length > request.max_body_bytes;
    if (too_large || watched.given_up) return false;
    response.body.append(data, length);
    return true;
  };
  httplib::Response received;
  httplib::Error error = httplib::Error::Success;
  const bool ok = client->send(sent, received, error);
  bool cancelled = false;
  {
    std::lock_guard lock(mutex);
    // From here on the watchdog can no longer reach `watched` or the client, both of which end
    // with this call.
    in_flight.remove(&watched);
    cancelled = watched.cancelled;
  }
  // The reasons known here come before the library's own error, because refusing data or stopping
  // the client also makes send fail. An answer completed just as it was given up is dropped too.
  if (too_large) {
    response.body.clear();
    response.error = "answer longer than " + std::to_string(request.max_body_bytes) + " bytes";
  } else if (cancelled) {
    response.body.clear();
    response.error = "cancelled";
  } else if (watched.given_up) {
    response.body.clear();
    char seconds_text[32];
    std::snprintf(seconds_text, sizeof seconds_text, "%g", deadline);
    response.error = std::string("no whole answer within ") + seconds_text + " s";
  } else if (!ok) {
    response.body.clear();
    response.error = httplib::to_string(error);
  } else {
    response.status = received.status;
  }
  return response;
}

// Starts no threads; the first request does.
HttpClient::HttpClient(int worker_count) : worker_count_(worker_count), state_(std::make_shared<State>()) {}

HttpClient::~HttpClient() {
  std::unique_lock lock(state_->mutex);
  state_->stopping = true;
  // Requests still waiting are dropped without their worker step or callback being run.
  state_->jobs.clear();
  state_->wake.notify_all();
  state_->watch.notify_all();
  // The wait releases the mutex, which the threads need in order to see the stop and to count
  // themselves out.
  const bool all_ended = state_->finished.wait_for(lock, kStopWait, [this] { return state_->running_threads == 0; });
  lock.unlock();
  // A thread still running holds the state itself and ends on its own.
  for (std::thread& thread : threads_) {
    if (all_ended) {
      thread.join();
    } else {
      thread.detach();
    }
  }
}

HttpClient& HttpClient::Shared() {
  static HttpClient client;
  return client;
}

void HttpClient::Send(HttpRequest request, HttpCallback on_done) {
  Send(std::move(request), std::move(on_done), Runtime::Current().MainQueueHandle());
}

// Wraps the callback in a worker step that only packs the answer, so on_done itself runs from the
// queue. An empty on_done is allowed.
void HttpClient::Send(HttpRequest request, HttpCallback on_done, std::weak_ptr<MainThreadQueue> queue) {
  SendWithWorkerStep(
      std::move(request),
      [on_done = std::move(on_done)](HttpResponse response) {
        return std::function<void()>([on_done, response = std::move(response)] {
          if (on_done) on_done(response);
        });
      },
      std::move(queue));
}

void HttpClient::SendWithWorkerStep(HttpRequest request, HttpWorkerStep on_worker) {
  SendWithWorkerStep(std::move(request), std::move(on_worker), Runtime::Current().MainQueueHandle());
}

void HttpClient::SendWithWorkerStep(HttpRequest request, HttpWorkerStep on_worker,
                                    std::weak_ptr<MainThreadQueue> queue) {
  {
    std::lock_guard lock(state_->mutex);
    if (threads_.empty()) {
      // Each thread's lambda copies this pointer rather than `this`, so it can outlive the client.
      std::shared_ptr<State> state = state_;
      for (int i = 0; i < worker_count_; ++i) threads_.emplace_back([state] { state->WorkerLoop(); });
      threads_.emplace_back([state] { state->WatchdogLoop(); });
      // The new threads need the mutex held here before they can end, so none can lower the count
      // before it is set.
      state_->running_threads = static_cast<int>(threads_.size());
    }
    state_->jobs.push_back({std::move(request), std::move(on_worker), std::move(queue)});
  }
  state_->wake.notify_one();
}

}  // namespace platform
