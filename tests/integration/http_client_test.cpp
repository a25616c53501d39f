#include "platform/http/http_client.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/runtime/runtime.h"
#include "support/release_watch.h"

namespace platform {
namespace {

// A real HTTP server on an ephemeral loopback port, on its own thread.
class LoopbackServer {
 public:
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
    // Answers only once the test lets the answer go (or after ten seconds).
    server_.Post("/held", [this](const httplib::Request&, httplib::Response& response) {
      held_.wait_for(std::chrono::seconds(10));
      response.set_content("late", "text/plain");
      ++held_answers_;
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    LetHeldAnswersGo();
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void LetHeldAnswersGo() {
    if (!held_let_go_.exchange(true)) let_held_go_.set_value();
  }
  int HeldAnswers() const { return held_answers_; }
  std::string last_authorization_;
  std::string last_content_type_;

 private:
  std::promise<void> let_held_go_;
  std::shared_future<void> held_ = let_held_go_.get_future().share();
  std::atomic<bool> held_let_go_{false};
  std::atomic<int> held_answers_{0};
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Runs frames until `done` or ten seconds of wall time.
void RunFramesUntil(Runtime& runtime, const std::atomic<bool>& done) {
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
  const std::thread::id main_thread = std::this_thread::get_id();
  std::thread::id callback_thread;
  client.Send({"POST", server.Url("/echo"), {{"Authorization", "APPCODE abc"}}, "cityId=2", "application/x-www-form-urlencoded"},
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

TEST(HttpClientTest, ErrorStatusesAndRefusedConnectionsAreReported) {
  LoopbackServer server;
  Runtime runtime;
  HttpClient client;
  std::atomic<int> finished{0};
  HttpResponse busy, refused;
  HttpRequest status_request;
  status_request.url = server.Url("/status/503");
  client.Send(status_request, [&](const HttpResponse& r) { busy = r, ++finished; });
  // Port 1 on loopback has no listener.
  HttpRequest refused_request;
  refused_request.url = "http://127.0.0.1:1/";
  refused_request.timeout_seconds = 2;
  client.Send(refused_request, [&](const HttpResponse& r) { refused = r, ++finished; });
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
  EXPECT_EQ(server.HeldAnswers(), 1);
  Runtime later;
  later.RunFrame(1.0 / 60);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
