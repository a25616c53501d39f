/*
 * Drives HttpClient over real loopback sockets: a worker thread of the client fetches the answer,
 * and a Runtime frame on the test's own thread runs the completion, so the tests pump RunFrame
 * until a flag or count changes. LoopbackServer gives whole, failing, oversized or held answers,
 * and TricklingService gives one too slow to finish. Where a completion must not run, it carries a
 * ReleaseWatch token, which shows when the client has let go of it. Tests that need a server
 * declare it before the runtime and the client, so it is torn down after them.
 */
#include "platform/http/http_client.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/release_watch.h"

namespace platform {
namespace {

// A real HTTP server on an ephemeral loopback port, on its own thread.
class LoopbackServer {
 public:
  // Registers the routes, binds, and only then starts the listening thread, so port_ is set before
  // another thread exists. It returns once the server reports that it runs, so a test can send
  // straight away.
  LoopbackServer() {
    server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
      last_authorization_ = request.get_header_value("Authorization");
      last_content_type_ = request.get_header_value("Content-Type");
      response.set_content("got " + request.body, "text/plain");
    });
    server_.Get("/status/503", [](const httplib::Request&, httplib::Response& response) {
      response.status = 503;
      response.set_content("busy", "text/plain");
    });
    // An answer of `bytes` bytes, with or without its length announced up front.
    server_.Get(R"(/large/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      // The digits in the path are the body size: /large/1001 answers with 1001 letters, and
      // set_content announces that length in the headers.
      response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    server_.Get(R"(/large-chunked/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const std::size_t bytes = std::stoul(request.matches[1]);
      // httplib calls this again and again with the number of body bytes sent so far. For 5000000
      // bytes that makes 76 pieces of 65536 and a last one of 19264, after which offset equals
      // bytes and done() ends the answer. A failed write returns false, which stops the sending
      // early.
      response.set_chunked_content_provider("text/plain", [bytes](size_t offset, httplib::DataSink& sink) {
        if (offset >= bytes) {
          sink.done();
          return true;
        }
        const std::string chunk(std::min<std::size_t>(65536, bytes - offset), 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // Answers only once the test lets the answer go (or after ten seconds).
    server_.Post("/held", [this](const httplib::Request&, httplib::Response& response) {
      // Waits on a shared future, so once it has been let go, later requests to this route pass
      // without waiting too.
      held_.wait_for(std::chrono::seconds(10));
      response.set_content("late", "text/plain");
      ++held_answers_;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The held answers go first: a handler still waiting on the future would keep the server busy
  // and could draw out the join by up to ten seconds.
  ~LoopbackServer() {
    LetHeldAnswersGo();
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void LetHeldAnswersGo() {
    // A promise can be fulfilled only once and throws the second time. The exchange lets both a
    // test and the destructor call this, in whichever order.
    if (!held_let_go_.exchange(true)) let_held_go_.set_value();
  }
  int HeldAnswers() const { return held_answers_; }
  // Both headers are written by the /echo handler on a server thread before its answer leaves, so
  // a test reads them only after that answer has been completed.
  std::string last_authorization_;
  std::string last_content_type_;

 private:
  std::promise<void> let_held_go_;
  // Initialised from the promise above, so it has to stay declared after it.
  std::shared_future<void> held_ = let_held_go_.get_future().share();
  std::atomic<bool> held_let_go_{false};
  std::atomic<int> held_answers_{0};
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// A service that sends its answer one byte every `gap`, headers included,
// on a raw socket of an ephemeral loopback port.
class TricklingService {
 public:
  explicit TricklingService(std::chrono::milliseconds gap) : gap_(gap) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still zero, so the kernel picks a free one at bind, and
    // getsockname writes it back into the same struct for port_. A failure of any of the three
    // calls throws before the serving thread is started.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  // The flag is raised first, so that the connection threads stop at their next check, and the
  // shutdown then wakes the thread blocked in accept. The listener is closed only after the join,
  // when no thread can still be using its descriptor.
  ~TricklingService() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    thread_.join();
    ::close(listener_);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // Counts connections taken, not answers finished; a test can use it to know that requests are in
  // flight.
  int Accepted() const { return accepted_; }

 private:
  // Each connection gets its own thread, so one slow answer does not keep the next client from
  // being accepted. All of them are joined before returning, since they use members of this
  // object.
  void Serve() {
    std::vector<std::thread> connections;
    while (!stopping_) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) break;
      ++accepted_;
      connections.emplace_back([this, connection] {
        // The answer is 43 bytes long, status line and headers included. With a gap of 400 ms it
        // takes about 17 seconds to send, with 2000 ms about 86.
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nslow!";
        for (char byte : answer) {
          // The client is expected to hang up midway. MSG_NOSIGNAL turns that into a failed send,
          // where the default SIGPIPE would end the whole test program.
          if (stopping_ || ::send(connection, &byte, 1, MSG_NOSIGNAL) != 1) break;
          // The gap is slept in slices of 10 ms so that stopping_ is noticed quickly and the
          // destructor does not sit through a whole gap.
          for (auto waited = std::chrono::milliseconds(0); waited < gap_ && !stopping_;
               waited += std::chrono::milliseconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
          }
        }
        ::close(connection);
      });
    }
    for (std::thread& connection : connections) connection.join();
  }

  std::chrono::milliseconds gap_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::thread thread_;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs frames until `done` or ten seconds of wall time.
void RunFramesUntil(Runtime& runtime, const std::atomic<bool>& done) {
  // Running out of time is not reported here, so callers assert `done` themselves afterwards.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    runtime.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(HttpClientTest, PostReachesTheServerAndCompletesOnTheMainLoop) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  std::atomic<bool> done{false};
  HttpResponse answer;
  // The test body runs the frames, so its own thread is the main loop that the completion must
  // arrive on.
  const std::thread::id main_thread = std::this_thread::get_id();
  std::thread::id callback_thread;
  client.Send({"POST",
               server.Url("/echo"),
               {{"Authorization", "APPCODE abc"}},
               "cityId=2",
               "application/x-www-form-urlencoded"},
              [&](const HttpResponse& response) {
                answer = response;
                callback_thread = std::this_thread::get_id();
                done = true;
              });
  RunFramesUntil(runtime, done);
  ASSERT_TRUE(done);
  EXPECT_EQ(callback_thread, main_thread);
  EXPECT_TRUE(answer.Answered()) << answer.error;
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "got cityId=2");
  EXPECT_EQ(server.last_authorization_, "APPCODE abc");
  EXPECT_EQ(server.last_content_type_, "application/x-www-form-urlencoded");
}

// Sets an HTTP error apart from no answer at all: the 503 keeps its status and body, while the
// refused connection counts as unanswered with status 0.
TEST(HttpClientTest, ErrorStatusesAndRefusedConnectionsAreReported) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  std::atomic<int> finished{0};
  HttpResponse busy, refused;
  // Only the URL is filled in. The server has this route for GET alone, so the test also relies on
  // GET being the default method.
  HttpRequest status_request;
  status_request.url = server.Url("/status/503");
  client.Send(status_request, [&](const HttpResponse& r) { busy = r, ++finished; });
  // Port 1 on loopback has no listener.
  HttpRequest refused_request;
  refused_request.url = "http://127.0.0.1:1/";
  refused_request.deadline_seconds = 2;
  client.Send(refused_request, [&](const HttpResponse& r) { refused = r, ++finished; });
  // Each round sleeps at least 1 ms, so the loop allows three seconds or more, which is longer
  // than the two-second deadline of the refused request.
  for (int i = 0; i < 3000 && finished < 2; ++i) {
    runtime.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(finished, 2);
  EXPECT_EQ(busy.status, 503);
  EXPECT_EQ(busy.body, "busy");
  EXPECT_FALSE(refused.Answered());
  EXPECT_EQ(refused.status, 0);
}

// A run on virtual time waits for the answers before its next frame, which
// then delivers them all.
TEST(HttpClientTest, WaitUntilIdleHoldsUntilEveryAnswerIsPosted) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  EXPECT_TRUE(client.WaitUntilIdle(std::chrono::milliseconds(0))) << "nothing sent yet";
  // A plain int is enough, because the completions run inside RunFrame on this same thread.
  int finished = 0;
  HttpRequest request;
  request.url = server.Url("/status/503");
  for (int i = 0; i < 3; ++i) client.Send(request, [&finished](const HttpResponse&) { ++finished; });
  ASSERT_TRUE(client.WaitUntilIdle(std::chrono::seconds(10)));
  EXPECT_EQ(finished, 0) << "answers wait for the main loop";
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(finished, 3);
}

TEST(HttpClientTest, CompletionAfterTheRuntimeIsGoneIsDropped) {
  LoopbackServer server;
  HttpClient client;
  std::atomic<bool> called{false};
  testsupport::ReleaseWatch completion;
  {
    Runtime runtime;
    client.Send({"POST", server.Url("/held"), {}, "x", "text/plain"},
                [&called, token = completion.Token()](const HttpResponse&) { called = true; });
  }
  // The answer leaves the server only after the runtime has ended; the client
  // lets go of the completion once the answer is in and has nowhere to go.
  server.LetHeldAnswersGo();
  ASSERT_TRUE(completion.WaitReleased()) << "the completion is still held";
  // Shows that the handler really was released and ran to its end, so the request had reached the
  // server before its runtime was gone.
  EXPECT_EQ(server.HeldAnswers(), 1);
  // If the completion had been kept for the next runtime, this frame would run it.
  Runtime later;
  later.RunFrame(1.0 / 60);
  EXPECT_FALSE(called);
}

TEST(HttpClientTest, ATricklingServiceIsGivenUpAtTheDeadlineAndTheWorkerServesTheNextRequest) {
  TricklingService trickling(std::chrono::milliseconds(400));
  LoopbackServer server;
  Runtime runtime;
  HttpClient client(1);  // one worker: a request stuck for good would hold up the next
  std::atomic<int> finished{0};
  HttpResponse slow, next;
  HttpRequest slow_request;
  slow_request.url = trickling.Url();
  // After one second only about three bytes have come, at 0, 400 and 800 ms, so not even the
  // status line is whole.
  slow_request.deadline_seconds = 1;
  const auto start = std::chrono::steady_clock::now();
  double slow_seconds = 0;
  client.Send(slow_request, [&](const HttpResponse& r) {
    slow = r;
    slow_seconds = SecondsSince(start);
    ++finished;
  });
  // Queued behind the slow request on the only worker, so it can be answered only once that worker
  // has been freed.
  client.Send({"POST", server.Url("/echo"), {}, "after", "text/plain"},
              [&](const HttpResponse& r) { next = r, ++finished; });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (finished < 2 && std::chrono::steady_clock::now() < deadline) {
    runtime.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(finished, 2);
  // Each byte came well within any read timeout; only the deadline ends it.
  EXPECT_FALSE(slow.Answered());
  EXPECT_EQ(slow.status, 0);
  EXPECT_EQ(slow.error, "no whole answer within 1 s");
  EXPECT_GE(slow_seconds, 1.0);
  // Half a second of leeway covers giving up the connection, posting the failure and the frame
  // that delivers it.
  EXPECT_LT(slow_seconds, 1.5);
  EXPECT_EQ(next.body, "got after");
}

// Three requests go to two workers, so when the client is destroyed two of them are on the wire
// and the third is still waiting its turn. Neither kind may hold up the destructor or run its
// completion.
TEST(HttpClientTest, DestroyingTheClientCancelsRequestsInFlightWithinASecond) {
  TricklingService trickling(std::chrono::milliseconds(2000));
  std::atomic<bool> called{false};
  testsupport::ReleaseWatch completion;
  double destroy_seconds = 0;
  {
    Runtime runtime;
    auto client = std::make_unique<HttpClient>(2);
    HttpRequest request;
    request.url = trickling.Url();  // the default deadline, far off
    for (int i = 0; i < 3; ++i)
      client->Send(request, [&called, token = completion.Token()](const HttpResponse&) { called = true; });
    while (trickling.Accepted() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto start = std::chrono::steady_clock::now();
    // Reset only after the service has accepted two connections; sooner, the requests might not
    // have been in flight at all.
    client.reset();
    destroy_seconds = SecondsSince(start);
    // The runtime is still alive here, so a completion posted by the cancelling would run in this
    // frame and set `called`.
    runtime.RunFrame(1.0 / 60);
  }
  // The service leaves two seconds between bytes, so a client that merely waited for its next byte
  // before stopping could not be counted on to meet this bound.
  EXPECT_LT(destroy_seconds, 1.0);
  EXPECT_TRUE(completion.WaitReleased());
  EXPECT_FALSE(called) << "a cancelled request still completes";
}

// The limit is inclusive: 1000 bytes pass under a limit of 1000 and 1001 do not. Each size is
// tried with and without an announced length, as the client learns of the excess before the body
// in one case and during it in the other.
TEST(HttpClientTest, AnswersOverTheLimitAreRefusedWithoutTheirBody) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  struct LimitCase {
    const char* path;
    std::size_t limit;
    bool refused;
  };
  const std::vector<LimitCase> cases = {
      {"/large/1000", 1000, false},
      {"/large/1001", 1000, true},  // the announced length is over
      {"/large-chunked/1000", 1000, false},
      {"/large-chunked/5000000", 1000000, true},  // no length announced: cut off while it arrives
  };
  // Sized up front so that each completion writes to the slot of its own case, whatever order the
  // answers come in.
  std::vector<HttpResponse> answers(cases.size());
  std::atomic<std::size_t> finished{0};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    HttpRequest request;
    request.url = server.Url(cases[i].path);
    request.max_body_bytes = cases[i].limit;
    client.Send(request, [&answers, &finished, i](const HttpResponse& r) { answers[i] = r, ++finished; });
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (finished < cases.size() && std::chrono::steady_clock::now() < deadline) {
    runtime.RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(finished, cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].path);
    if (cases[i].refused) {
      EXPECT_EQ(answers[i].error, "answer longer than " + std::to_string(cases[i].limit) + " bytes");
      // The server did send status 200, but a refused answer is reported like one that never came:
      // status 0, an error text and no body.
      EXPECT_EQ(answers[i].status, 0);
      EXPECT_TRUE(answers[i].body.empty());
    } else {
      EXPECT_TRUE(answers[i].Answered()) << answers[i].error;
      EXPECT_EQ(answers[i].body.size(), cases[i].limit);
    }
  }
}

// SendAndRead takes two callbacks. The first turns the response into a record on the worker,
// keeping long parsing off the main loop; the second gets that record by reference in a frame.
TEST(HttpClientTest, TheAnswerIsReadOnTheWorkerAndTheRecordHandedToTheMainLoop) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  const std::thread::id main_thread = std::this_thread::get_id();
  // read_thread is set on the worker and looked at only after `done`, which is set once the record
  // has been handed over.
  std::thread::id read_thread, done_thread;
  std::atomic<bool> done{false};
  std::size_t handed = 0;
  client.SendAndRead<std::size_t>(
      {"GET", server.Url("/large/4096"), {}, "", ""},
      [&](const HttpResponse& response) {
        read_thread = std::this_thread::get_id();
        return static_cast<std::size_t>(std::count(response.body.begin(), response.body.end(), 'x'));
      },
      [&](const HttpResponse&, std::size_t& count) {
        done_thread = std::this_thread::get_id();
        handed = count;
        done = true;
      });
  RunFramesUntil(runtime, done);
  ASSERT_TRUE(done);
  EXPECT_NE(read_thread, main_thread);
  EXPECT_EQ(done_thread, main_thread);
  EXPECT_EQ(handed, 4096u);
}

// A text within the limit comes back unchanged; a longer one is cut and followed by its full size
// in bytes. In the last case a limit of 4 falls inside the second character, so the cut moves back
// to 3 bytes, while the size still counts all 12.
TEST(HttpClientTest, LoggedAnswersAreCutToAnExcerpt) {
  EXPECT_EQ(AnswerExcerpt("short"), "short");
  EXPECT_EQ(AnswerExcerpt(std::string(2000, 'a'), 10), "aaaaaaaaaa... (2000 bytes)");
  // Never half a character: "天" is three bytes.
  EXPECT_EQ(AnswerExcerpt("天天天天", 4), "天... (12 bytes)");
}

}  // namespace
}  // namespace platform
