// The figures behind the dashboard, over HTTP from a server whose database
// holds the dashboard fixture, on both databases; and what the dashboard
// refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/dashboard_fixture.h"
#include "support/running_report_server.h"

namespace report_server {
namespace {

using nlohmann::json;

// Checks the dashboard's JSON figures against numbers worked out by hand from the fixture, then
// its routes against a table of expected replies. GetJson fetches the figures: no reply gives back
// a null json, while a wrong status or type is only recorded and the body is parsed all the same.
// The figures run once per database, the routes once on a default server. Results are addressed by
// position in the window, oldest day first, so index 8 of a nine-day window is today.
json GetJson(RunningReportServer& server, const std::string& path) {
  auto client = server.Client();
  const auto result = client.Get(path);
  EXPECT_TRUE(result) << path;
  if (!result) return {};
  EXPECT_EQ(result->status, 200) << path << ": " << result->body;
  EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
  return json::parse(result->body);
}

class ReportServerDashboard : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(BothDatabases, ReportServerDashboard, ::testing::Values(Backend::kSqlite, Backend::kPostgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST_P(ReportServerDashboard, FiguresCountEventsStagesNewDevicesAndTheirReturn) {
  const auto database = std::make_shared<TestDatabase>(GetParam());
  // The server is given this same database, so the rows written here directly are the ones its
  // endpoints count.
  FillDashboardFixture(*database);
  RunningReportServer server(database);

  const json events = GetJson(server, "/dashboard/events-per-day.json?days=9");
  EXPECT_EQ(events["days"], json(LastDays(9)));
  // Days 8, 7, 1 and 0 ago sit at 0, 1, 7 and 8 in the window.
  EXPECT_EQ(events["series"], json::parse(R"([
    {"name": "启动", "counts": [3, 1, 0, 0, 0, 0, 0, 3, 2]},
    {"name": "合成_新手引导1", "counts": [1, 0, 0, 0, 0, 0, 0, 1, 0]}
  ])"));

  // Devices are counted once per stage however many records they sent: stage 1 has 5 records from
  // 4 devices. In the two-day window below all counts are equal and "10" still follows "2", which
  // text order would reverse.
  const json stages = GetJson(server, "/dashboard/stages.json?days=9");
  EXPECT_EQ(stages["stages"], json::parse(R"([
    {"sid": "1", "devices": 4, "records": 5},
    {"sid": "2", "devices": 2, "records": 2},
    {"sid": "10", "devices": 1, "records": 1}
  ])"));
  // A window of two days keeps only yesterday's and today's records.
  EXPECT_EQ(GetJson(server, "/dashboard/stages.json?days=2")["stages"], json::parse(R"([
    {"sid": "1", "devices": 1, "records": 1},
    {"sid": "2", "devices": 1, "records": 1},
    {"sid": "10", "devices": 1, "records": 1}
  ])"));

  const json devices = GetJson(server, "/dashboard/devices.json?days=9");
  // Stops on a wrong size, because the indexes below reach 8 and a const json array does not check
  // them.
  ASSERT_EQ(devices["cohorts"].size(), 9u);
  const auto days = LastDays(9);
  EXPECT_EQ(devices["cohorts"][0],
            (json{{"day", days[0]}, {"new_devices", 3}, {"day1_returned", 1}, {"day7_returned", 2}}));
  // No new devices gives 0, not null, since both return days have come: 1 + 1 = 2 and 1 + 7 = 8,
  // which is today.
  EXPECT_EQ(devices["cohorts"][1],
            (json{{"day", days[1]}, {"new_devices", 0}, {"day1_returned", 0}, {"day7_returned", 0}}));
  // Yesterday's day-1 is today (7 + 1 = 8), so it has a count; its day-7 would be index 14, still
  // to come, hence null.
  EXPECT_EQ(devices["cohorts"][7],
            (json{{"day", days[7]}, {"new_devices", 1}, {"day1_returned", 1}, {"day7_returned", nullptr}}));
  EXPECT_EQ(devices["cohorts"][8],
            (json{{"day", days[8]}, {"new_devices", 1}, {"day1_returned", nullptr}, {"day7_returned", nullptr}}));
  // Devices seen before a window are not new inside it.
  const json short_window = GetJson(server, "/dashboard/devices.json?days=2");
  EXPECT_EQ(short_window["cohorts"][0]["new_devices"], 1);  // D, not A or B
}

TEST(ReportServerDashboardRoutes, ServesThePageItsFilesAndNothingThatWrites) {
  RunningReportServer server;
  auto client = server.Client();
  struct Case {
    std::string path;
    int status;
    std::string content_type;
  };
  // The day counts 0 and 367 are refused as out of range, and "7x" shows that a leading number is
  // not enough. Unknown names under /dashboard/ get a JSON 404.
  for (const Case& c : std::vector<Case>{
           {"/", 200, "text/html; charset=utf-8"},
           {"/dashboard/dashboard.js", 200, "text/javascript; charset=utf-8"},
           {"/dashboard/dashboard.css", 200, "text/css; charset=utf-8"},
           {"/dashboard/chart.umd.min.js", 200, "text/javascript; charset=utf-8"},
           {"/dashboard/chart.js-LICENSE.md", 200, "text/plain; charset=utf-8"},
           {"/dashboard/devices.json?days=0", 400, "application/json"},
           {"/dashboard/devices.json?days=367", 400, "application/json"},
           {"/dashboard/devices.json?days=7x", 400, "application/json"},
           {"/dashboard/secrets.json", 404, "application/json"},
           {"/dashboard/", 404, "application/json"},
       }) {
    SCOPED_TRACE(c.path);
    const auto result = client.Get(c.path);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status) << result->body;
    EXPECT_EQ(result->get_header_value("Content-Type"), c.content_type);
    if (c.status == 200) {
      EXPECT_THAT(result->get_header_value("Content-Security-Policy"), ::testing::HasSubstr("default-src 'none'"));
    }
  }
  EXPECT_THAT(client.Get("/dashboard/chart.umd.min.js")->body, ::testing::HasSubstr("Chart.js v4.6.3"));
  // Read-only: no other method reaches the dashboard.
  for (const char* path : {"/", "/dashboard/devices.json"}) {
    const auto posted = client.Post(path, "{}", "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 404);
    const auto deleted = client.Delete(path);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->status, 404);
  }
}

}  // namespace
}  // namespace report_server
