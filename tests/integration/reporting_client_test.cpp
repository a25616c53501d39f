// The reporting client against a real HTTP server on a loopback port: the
// exact bodies, the header, the first-send initialisation, and that a failed
// post is never sent again.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/native/host_activity.h"
#include "platform/runtime/local_files.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "reporting/log_server_manager.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

struct Received {
  std::string method;
  std::string path;
  std::string content_type;
  std::string body;
};

// Records every request to /event/ and answers with `status`, on an
// ephemeral loopback port or the one given.
class EventServer {
 public:
  explicit EventServer(int status = 200, int port = 0) : status_(status) {
    server_.Post("/event/", [this](const httplib::Request& request, httplib::Response& response) {
      {
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
      }
      response.status = status_;
      response.set_content(status_ == 200 ? "ok" : "refused", "text/plain");
    });
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1") : port;
    if (port != 0 && !server_.bind_to_port("127.0.0.1", port)) throw std::runtime_error("port taken");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~EventServer() {
    server_.stop();
    thread_.join();
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Received> ReceivedSoFar() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  size_t Count() { return ReceivedSoFar().size(); }
  // Requests in flight together may arrive in any order.
  std::multiset<std::string> Bodies() {
    std::multiset<std::string> bodies;
    for (const Received& request : ReceivedSoFar()) bodies.insert(request.body);
    return bodies;
  }

 private:
  httplib::Server server_;
  int status_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Received> received_;
};

class NoActivity final : public platform::HostActivity {
 public:
  void LogEvent(std::string_view, std::string_view) override {}
};

class ReportingClientTest : public ::testing::Test {
 protected:
  void UseServer(const std::string& base_url) {
    game::Settings settings = testsupport::TestSettings();
    settings.reporting.base_url = base_url;
    game::Settings::SetCurrent(settings);
  }
  ~ReportingClientTest() override { game::Settings::SetCurrent(testsupport::TestSettings()); }

  // Frames at about real time until `done` or five seconds.
  template <class Done>
  bool RunFramesUntil(platform::Runtime& runtime, Done done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      runtime.RunFrame(1.0 / 1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  static void StartSaveManager() { platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>(); }

  static std::string DeviceIdOnDisk(const TempHome& home) {
    std::string text = platform::ReadFileIfExists(home.Path() / "device-id").value_or("");
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  static std::string EventBody(const std::string& name, int value, const std::string& uid,
                               const std::string* adid = nullptr) {
    std::string body = R"({"event":{"name":")" + name + R"(","uid":")" + uid +
                       R"(","uid_field":"adid","app_name":"Tarnvale","phone_platform":"android","value":)" +
                       std::to_string(value) +
                       R"(,"income":0,"version":")" TARNVALE_VERSION R"(","created":1609459200)";
    if (adid) body += R"(,"adid":")" + *adid + "\"";
    return body + "}}";
  }

  TempHome home;
  // 2021-01-01T00:00:00Z.
  platform::ManualWallClock clock{DateTime(2021, 1, 1, 8, 0, 0, 0, DateTimeKind::Local), TimeSpan::FromHours(8)};
  platform::ScopedWallClock installed_clock{clock};
  NoActivity activity;
  platform::ScopedHostActivity installed_activity{&activity};
};

TEST_F(ReportingClientTest, StartUpIsPostedFirstWithTheDeviceIdMadeAtTheFirstSend) {
  EventServer server;
  UseServer(server.BaseUrl());
  std::string first_run_uid;
  {
    platform::Runtime runtime;
    StartSaveManager();
    ASSERT_FALSE(std::filesystem::exists(home.Path() / "device-id"));
    LogServerManager::Instance();
    first_run_uid = DeviceIdOnDisk(home);
    ASSERT_FALSE(first_run_uid.empty()) << "the first send made the device id";
    ASSERT_TRUE(RunFramesUntil(runtime, [&] { return server.Count() == 1; }));
  }
  const Received first = server.ReceivedSoFar().at(0);
  EXPECT_EQ(first.method, "POST");
  EXPECT_EQ(first.path, "/event/");
  EXPECT_EQ(first.content_type, "application/json");
  EXPECT_EQ(first.body, EventBody("启动", 0, first_run_uid));

  // The next run reports under the same id.
  platform::Runtime runtime;
  StartSaveManager();
  LogServerManager::Instance();
  ASSERT_TRUE(RunFramesUntil(runtime, [&] { return server.Count() == 2; }));
  EXPECT_EQ(server.ReceivedSoFar().at(1).body, EventBody("启动", 0, first_run_uid));
}

TEST_F(ReportingClientTest, EventsAfterTheFirstFrameCarryTheAdvertisingIdOnceItArrives) {
  EventServer server;
  UseServer(server.BaseUrl());
  platform::Runtime runtime;
  StartSaveManager();
  LogServerManager& manager = *LogServerManager::Instance();
  runtime.RunFrame(1.0 / 60);  // Start asks for the advertising id
  const std::string uid = DeviceIdOnDisk(home);

  manager.LevelInfo(12);
  ASSERT_TRUE(RunFramesUntil(runtime, [&] { return !manager._adid.empty(); }));
  manager.Combo_Guide1();
  ASSERT_TRUE(RunFramesUntil(runtime, [&] { return server.Count() == 3; }));

  const std::string none;
  EXPECT_EQ(server.Bodies(),
            (std::multiset<std::string>{EventBody("启动", 0, uid), EventBody("进入关卡", 12, uid, &none),
                                        EventBody("合成_新手引导1", 0, uid, &manager._adid)}));
}

TEST_F(ReportingClientTest, StageRecordBody) {
  EventServer server;
  UseServer(server.BaseUrl());
  platform::Runtime runtime;
  StartSaveManager();
  LogServerManager::Instance()->LogMissionPassEvent("第3关", 5);
  ASSERT_TRUE(RunFramesUntil(runtime, [&] { return server.Count() == 2; }));
  const std::string uid = DeviceIdOnDisk(home);
  for (const Received& request : server.ReceivedSoFar()) EXPECT_EQ(request.content_type, "application/json");
  EXPECT_EQ(server.Bodies(),
            (std::multiset<std::string>{EventBody("启动", 0, uid),
                                        R"({"stage":{"sid":"第3关","uid":")" + uid +
                                            R"(","app_name":"Tarnvale","uid_field":"adid","created":1609459200,)"
                                            R"("phone_platform":"android","stage_version":")" TARNVALE_VERSION
                                            R"(","time":0,"result":5,"custom":{}}})"}));
}

// A loopback port the system picked, held by a socket that never listens:
// connections to it are refused, and no other program can take it. A server
// may still open on it later (both sockets allow a shared port).
class RefusingPort {
 public:
  RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes) != 0 ||
        ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("cannot hold a loopback port");
    }
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { ::close(fd_); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;

  int Port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

class LogSwitchOn {
 public:
  LogSwitchOn() : was_(platform::Log::Enabled()) { platform::Log::SetEnabled(true); }
  ~LogSwitchOn() { platform::Log::SetEnabled(was_); }

 private:
  bool was_;
};

// The log is read while the test runs: every step that may write to it
// runs captured, and its lines are kept in `log`.
class ReportingLogTest : public ReportingClientTest {
 protected:
  template <class Step>
  void Logging(Step step) {
    testing::internal::CaptureStderr();
    step();
    log += testing::internal::GetCapturedStderr();
  }
  size_t Logged(const std::string& line) const {
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size())) ++count;
    return count;
  }
  template <class Done>
  bool RunLoggedFramesUntil(platform::Runtime& runtime, Done done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      Logging([&] { runtime.RunFrame(1.0 / 1000); });
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Once every answer so far is handled: a minute of game time for any
  // timed resend to come due, then one more event. When its answer is in
  // too, the server has heard the `heard` posts of the test, that event and
  // nothing else.
  void ExpectNothingSentAgain(platform::Runtime& runtime, LogServerManager& manager, EventServer& server, size_t heard,
                              const std::string& status_line) {
    Logging([&] {
      for (int i = 0; i < 180; ++i) runtime.RunFrame(1.0 / 3);
    });
    const size_t answered = Logged(status_line);
    Logging([&] { manager.Combo_Guide1(); });
    ASSERT_TRUE(RunLoggedFramesUntil(runtime, [&] { return Logged(status_line) > answered; })) << log;
    ASSERT_EQ(server.Count(), heard + 1);
    EXPECT_NE(server.ReceivedSoFar().back().body.find("合成_新手引导1"), std::string::npos);
  }

  LogSwitchOn log_on;
  std::string log;
};

TEST_F(ReportingLogTest, ARefusedPostIsLoggedAndNotSentAgain) {
  EventServer server(503);
  UseServer(server.BaseUrl());
  platform::Runtime runtime;
  StartSaveManager();
  LogServerManager* manager = nullptr;
  Logging([&] {
    manager = LogServerManager::Instance();
    manager->Combo_DiamondForBuyGuns();
  });
  ASSERT_TRUE(RunLoggedFramesUntil(runtime, [&] { return Logged("[info] Status Code: 503\n") == 2; })) << log;
  EXPECT_NE(log.find("[info] Status Code: 503\n[info] Status Text: refused\n"), std::string::npos) << log;
  ExpectNothingSentAgain(runtime, *manager, server, 2, "[info] Status Code: 503\n");
}

TEST_F(ReportingLogTest, APostWithoutAServerIsLoggedWithCodeZeroAndNotSentAgain) {
  RefusingPort refusing;
  UseServer("http://127.0.0.1:" + std::to_string(refusing.Port()));
  platform::Runtime runtime;
  StartSaveManager();
  LogServerManager* manager = nullptr;
  Logging([&] { manager = LogServerManager::Instance(); });
  // The refusal is queued for the next frame; a server on that port from now
  // on would hear any second attempt, even one made by the completion itself.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (runtime.MainQueue().PendingCount() == 0) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the post never failed";
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EventServer late(200, refusing.Port());
  ASSERT_TRUE(RunLoggedFramesUntil(runtime, [&] { return Logged("[info] Status Code: 0\n") == 1; })) << log;
  EXPECT_NE(log.find("[info] Status Code: 0\n[info] Status Text: \n"), std::string::npos) << log;
  ExpectNothingSentAgain(runtime, *manager, late, 0, "[info] Status Code: 200\n");
}

}  // namespace
}  // namespace game
