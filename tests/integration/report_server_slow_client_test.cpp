// Clients that are slow, silent or long-lived: the server keeps serving
// everybody else, cuts a request off at its time bound, and keeps a
// kept-alive connection open for as many requests as the client sends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/raw_http_connection.h"
#include "support/report_bodies.h"
#include "support/running_report_server.h"
#include "support/sqlite_rows.h"

namespace report_server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string PostRequest(const std::string& body) {
  return "POST /event/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

// Sends a request line and then one header line every interval, never
// finishing the header, until the server closes the connection.
class TricklingClient {
 public:
  TricklingClient(int port, std::chrono::milliseconds interval) : connection_(port) {
    started_ = Clock::now();
    connection_.Send("POST /event/ HTTP/1.1\r\n");
    sender_ = std::thread([this, interval] {
      for (int line = 0; !stop_ && line < 100; ++line) {
        std::this_thread::sleep_for(interval);
        if (!connection_.Send("X-Line-" + std::to_string(line) + ": slow\r\n")) return;
      }
    });
  }
  ~TricklingClient() {
    stop_ = true;
    sender_.join();
  }

  // How long after its first byte the server closed the connection, or
  // nothing if it is still open at the limit.
  std::optional<std::chrono::milliseconds> ClosedAfter(std::chrono::milliseconds limit) {
    if (!connection_.ClosedWithin(limit)) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_);
  }

 private:
  RawHttpConnection connection_;
  Clock::time_point started_;
  std::atomic<bool> stop_ = false;
  std::thread sender_;
};

TEST(ReportServerSlowClients, TricklingClientsNeitherStallOthersNorOutliveTheRequestBound) {
  // More slow clients than a server with a thread per connection had threads.
  constexpr int kSlowClients = 64;
  constexpr auto kRequestBound = 1500ms;
  RunningReportServer server(ConnectionTimeouts{.request = kRequestBound, .idle = 30s, .reply = 10s});

  std::vector<std::unique_ptr<TricklingClient>> slow;
  for (int i = 0; i < kSlowClients; ++i) slow.push_back(std::make_unique<TricklingClient>(server.Port(), 300ms));
  std::this_thread::sleep_for(400ms);  // every slow client is under way

  auto client = server.Client();
  client.set_connection_timeout(1, 0);
  client.set_read_timeout(1, 0);
  for (int post = 0; post < 20; ++post) {
    const auto result =
        client.Post("/event/", EventBody(NeedSendJson("normal-" + std::to_string(post))), "application/json");
    ASSERT_TRUE(result) << "post " << post << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, 200) << result->body;
  }

  for (auto& trickling : slow) {
    const auto closed_after = trickling->ClosedAfter(10s);
    ASSERT_TRUE(closed_after) << "a client that never finishes its header is still connected";
    // Each header line came well inside the bound: only the total counts.
    EXPECT_GE(*closed_after, kRequestBound - 100ms);
    EXPECT_LE(*closed_after, kRequestBound + 3s);
  }
  slow.clear();
  server.Stop();
  EXPECT_EQ(QueryText(server.Database(), "SELECT count(*) FROM events"), "20");
}

TEST(ReportServerSlowClients, ABodyThatTricklesIsCutOffAtTheSameBound) {
  RunningReportServer server(ConnectionTimeouts{.request = 1000ms, .idle = 30s, .reply = 10s});
  const std::string request = PostRequest(EventBody(NeedSendJson("slow body")));
  RawHttpConnection connection(server.Port());
  const auto started = Clock::now();
  // The whole header at once, then the body a few bytes at a time.
  const auto body_at = request.find("\r\n\r\n") + 4;
  ASSERT_TRUE(connection.Send(request.substr(0, body_at)));
  bool closed = false;
  for (std::size_t at = body_at; at < request.size() && !closed; at += 4) {
    connection.Send(request.substr(at, 4));
    closed = connection.ClosedWithin(200ms);
  }
  EXPECT_TRUE(closed || connection.ClosedWithin(3s));
  EXPECT_LT(Clock::now() - started, 4s);
  server.Stop();
  EXPECT_EQ(QueryText(server.Database(), "SELECT count(*) FROM events"), "0");
}

TEST(ReportServerSlowClients, AnIdleConnectionIsClosedAfterTheIdleBound) {
  RunningReportServer server(ConnectionTimeouts{.request = 10s, .idle = 500ms, .reply = 10s});
  RawHttpConnection connection(server.Port());
  ASSERT_TRUE(connection.Send(PostRequest(EventBody(NeedSendJson("then silence")))));
  const auto reply = connection.ReadResponse(5s);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_TRUE(connection.ClosedWithin(4s));
}

TEST(ReportServerSlowClients, AKeptAliveConnectionServesManyRequests) {
  RunningReportServer server;
  RawHttpConnection connection(server.Port());
  for (int post = 0; post < 50; ++post) {
    ASSERT_TRUE(connection.Send(PostRequest(EventBody(NeedSendJson("kept-" + std::to_string(post))))))
        << "closed before post " << post;
    const auto reply = connection.ReadResponse(5s);
    ASSERT_TRUE(reply) << "no reply to post " << post;
    EXPECT_EQ(reply->status, 200) << reply->body;
    EXPECT_THAT(reply->head, ::testing::Not(::testing::HasSubstr("Connection: close")));
  }
  server.Stop();
  EXPECT_EQ(QueryText(server.Database(), "SELECT count(*) FROM events"), "50");
}

}  // namespace
}  // namespace report_server
