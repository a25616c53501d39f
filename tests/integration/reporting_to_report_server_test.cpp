// The game's reporting client against our own report server, both real, on a
// loopback port: what the game sends at start-up lands as rows in SQLite.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/native/host_activity.h"
#include "platform/runtime/local_files.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "reporting/log_server_manager.h"
#include "support/running_report_server.h"
#include "support/sqlite_rows.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using report_server::QueryRows;
using report_server::QueryText;

// Drops whatever it is handed: the test judges only the rows that the server stored.
class QuietActivity final : public platform::HostActivity {
 public:
  void LogEvent(std::string_view, std::string_view) override {}
};

TEST(ReportingToReportServerTest, StartUpAndLevelEventsBecomeRows) {
  report_server::RunningReportServer server;
  TempHome home;
  game::Settings settings = testsupport::TestSettings();
  // The address comes from the running server, so it is made current before the reporting
  // component exists and its first post goes out.
  settings.reporting.base_url = server.BaseUrl();
  game::Settings::SetCurrent(settings);
  QuietActivity activity;
  platform::ScopedHostActivity installed(&activity);
  {
    platform::Runtime runtime;
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    // Creating the component brings the start-up event and the next line adds the level event:
    // together the two rows awaited below.
    LogServerManager* reporting = platform::Node::Create("Reporting")->AddComponent<LogServerManager>();
    reporting->LevelInfo(12);
    auto stored = [&] { return QueryText(server.Database(), "SELECT count(*) FROM events") == "2"; };
    // Each turn runs one frame and sleeps at least a millisecond, so the posts get five seconds or
    // more to show up as rows.
    for (int i = 0; i < 5000 && !stored(); ++i) {
      runtime.RunFrame(1.0 / 1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(stored()) << QueryText(server.Database(), "SELECT count(*) FROM events");
  }
  server.Stop();
  std::string device_id = platform::ReadFileIfExists(home.Path() / "device-id").value_or("");
  // The file may end in a newline that the uid column does not carry: "abc\n" has to compare as
  // "abc".
  if (!device_id.empty() && device_id.back() == '\n') device_id.pop_back();
  ASSERT_FALSE(device_id.empty());

  const auto rows = QueryRows(server.Database(), "SELECT name, uid, value, kind FROM events ORDER BY id");
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_EQ(row[1], device_id) << row[0];
  // Posts in flight together may be stored in either order, so values are looked up by event name,
  // not by row position.
  EXPECT_EQ(QueryText(server.Database(), "SELECT value FROM events WHERE name = '启动'"), "0");
  EXPECT_EQ(QueryText(server.Database(), "SELECT value FROM events WHERE name = '进入关卡'"), "12");
  game::Settings::SetCurrent(testsupport::TestSettings());
}

}  // namespace
}  // namespace game
