// Records posted over HTTP to the in-process report server, checked in the
// replies, in GET /summary and in the SQLite file reopened after the stop.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/report_bodies.h"
#include "support/running_report_server.h"
#include "tools/report-server/report_parser.h"

namespace report_server {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// Posts valid records and follows them to the three places they show up: the reply's id and kind,
// the table columns, and the per-name counts of the summary. PostRecord does the sending and
// checks the status, so the tests can ignore its result when only the stored row matters. Rows are
// read after the server is stopped, whereas the summary is asked of the running server. Each test
// runs once per database.
constexpr const char* kJson = "application/json";

// Opens a fresh client for each record. Without a reply it returns a null json; a status other
// than 200 is recorded as a failure, but the body is still parsed, so it has to be JSON.
json PostRecord(RunningReportServer& server, const std::string& body, const char* content_type = kJson) {
  auto client = server.Client();
  const auto result = client.Post("/event/", body, content_type);
  EXPECT_TRUE(result) << httplib::to_string(result.error());
  if (!result) return {};
  EXPECT_EQ(result->status, 200) << result->body;
  return json::parse(result->body);
}

class ReportServerPosting : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(BothDatabases, ReportServerPosting, ::testing::Values(Backend::kSqlite, Backend::kPostgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST_P(ReportServerPosting, StoresEachRecordKindAsOneRowWithItsMembersAndBody) {
  RunningReportServer server(GetParam());
  const std::string plain = EventBody(NeedSendJson("启动"));
  const std::string android = EventBody(NeedSendAndroidJson("合成_升级到12", ""));
  const std::string stage = StageBody(StageJson("level-4"));
  // Taken before the first post and again after the last, in whole seconds, so the server's own
  // arrival times must fall between the two, ends included.
  const auto before = static_cast<std::int64_t>(std::time(nullptr));

  EXPECT_EQ(PostRecord(server, plain), (json{{"id", 1}, {"kind", "NeedSend"}}));
  EXPECT_EQ(PostRecord(server, android), (json{{"id", 2}, {"kind", "NeedSend_Android"}}));
  // Events and stages number their rows separately: this is the third record posted, yet the first
  // stage, so its id is 1.
  EXPECT_EQ(PostRecord(server, stage), (json{{"id", 1}, {"kind", "Stage"}}));
  const auto after = static_cast<std::int64_t>(std::time(nullptr));
  server.Stop();

  const TestDatabase& db = server.Stored();
  EXPECT_THAT(db.Rows("SELECT kind, name, uid, uid_field, app_name, phone_platform, value, income,"
                      " version, created, adid, idfa, ad, body FROM events ORDER BY id"),
              ElementsAre(ElementsAre("NeedSend", "启动", "device-7f3a", "adid", "Tarnvale", "android", "0", "0",
                                      "0.1.0", "1609459200", "<null>", "<null>", "<null>", plain),
                          // An Android record without its id yet keeps the empty text, not NULL.
                          ElementsAre("NeedSend_Android", "合成_升级到12", "device-7f3a", "adid", "Tarnvale", "android",
                                      "0", "0", "0.1.0", "1609459200", "", "<null>", "<null>", android)));
  EXPECT_THAT(db.Rows("SELECT sid, uid, app_name, uid_field, created, phone_platform,"
                      " stage_version, time, result, custom, body FROM stages"),
              ElementsAre(ElementsAre("level-4", "device-7f3a", "Tarnvale", "adid", "1609459200", "android", "0.1.0",
                                      "0", "3", "{}", stage)));
  // UNION ALL keeps equal rows; a plain UNION would merge records that arrived in the same second
  // and the count of 3 would fail.
  const auto received = db.Rows("SELECT received_at FROM events UNION ALL SELECT received_at FROM stages");
  ASSERT_EQ(received.size(), 3u);
  for (const auto& row : received) {
    EXPECT_GE(std::stoll(row[0]), before);
    EXPECT_LE(std::stoll(row[0]), after);
  }
  if (GetParam() == Backend::kSqlite) {
    EXPECT_EQ(db.Text("PRAGMA journal_mode"), "wal");
  }
}

TEST_P(ReportServerPosting, StoresValuesAtTheEdgesOfTheirTypes) {
  struct Case {
    const char* what;
    std::string body;
    // Any SQL expression will do, since it is pasted after SELECT; "value || ' ' || income" checks
    // two columns as one text.
    const char* column;  // of the single events row
    std::string stored;
  };
  json custom_nested = json::object();
  // 32 levels in all: body, record, custom and 29 inside it.
  for (int level = 0; level < kMaxNestingDepth - 3; ++level) custom_nested = {{"k", custom_nested}};
  json deep_stage = StageJson("deep");
  deep_stage["custom"] = custom_nested;

  json padded = NeedSendJson("");
  // Measures the body with an empty name, then fills the name with one-byte letters: a body of S
  // bytes grows by kMaxBodyBytes - S and lands exactly on the limit.
  const std::size_t unpadded_size = EventBody(padded).size();
  padded["name"] = std::string(kMaxBodyBytes - unpadded_size, 'n');
  json lowest = NeedSendJson("lowest");
  lowest["value"] = std::numeric_limits<std::int32_t>::min();
  lowest["income"] = std::numeric_limits<std::int32_t>::min();
  json highest = NeedSendJson("highest");
  highest["value"] = std::numeric_limits<std::int32_t>::max();
  highest["created"] = std::numeric_limits<std::int64_t>::max();
  json escaped = NeedSendJson("x");
  // Writing this as JSON escapes the quotes and backslash; the column must hold the text without
  // those escapes.
  escaped["uid"] = "\"quote\" back\\slash \u00e9";

  const std::vector<Case> cases = {
      {"int32 lowest", EventBody(lowest), "value || ' ' || income", "-2147483648 -2147483648"},
      {"int32 and int64 highest", EventBody(highest), "value || ' ' || created", "2147483647 9223372036854775807"},
      {"a body of exactly the limit", EventBody(padded), "length(body)", std::to_string(kMaxBodyBytes)},
      {"escapes decoded", EventBody(escaped), "uid", "\"quote\" back\\slash \u00e9"},
      {"empty strings", EventBody(NeedSendJson("")), "name", ""},
  };
  // A new server for each case leaves a single row in events, which is why the query needs no
  // WHERE.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningReportServer server(GetParam());
    PostRecord(server, c.body);
    server.Stop();
    EXPECT_EQ(server.Stored().Text(std::string("SELECT ") + c.column + " FROM events"), c.stored);
  }

  // These two records go to different tables, so they can share a server and each query still
  // finds one row.
  RunningReportServer server(GetParam());
  PostRecord(server, StageBody(deep_stage));
  // The media type is accepted in any letter case shown here and with a charset parameter after
  // it.
  PostRecord(server, EventBody(NeedSendJson("with charset")), "Application/JSON; charset=utf-8");
  server.Stop();
  EXPECT_EQ(server.Stored().Text("SELECT custom FROM stages"), deep_stage["custom"].dump());
  EXPECT_EQ(server.Stored().Text("SELECT name FROM events"), "with charset");
}

TEST_P(ReportServerPosting, SummaryCountsRecordsPerEventNameAndStage) {
  RunningReportServer server(GetParam());
  auto client = server.Client();
  const auto empty = client.Get("/summary");
  ASSERT_TRUE(empty);
  // With nothing stored, both groups are present as empty objects rather than left out.
  EXPECT_EQ(json::parse(empty->body), json::parse(R"({"events": {}, "stages": {}})"));

  for (const char* name : {"启动", "启动", "点击每日广告3", "启动", "点击空投广告_x"}) {
    PostRecord(server, EventBody(NeedSendJson(name)));
  }
  // Counts go by name across record kinds: one plain and one Android record of this name add up to
  // 2.
  PostRecord(server, EventBody(NeedSendAndroidJson("点击每日广告3", "ad-id")));
  PostRecord(server, StageBody(StageJson("7")));
  PostRecord(server, StageBody(StageJson("7")));

  const auto summary = client.Get("/summary");
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->status, 200);
  EXPECT_EQ(summary->get_header_value("Content-Type"), kJson);
  EXPECT_EQ(json::parse(summary->body), json::parse(R"({
    "events": {"启动": 3, "点击每日广告3": 2, "点击空投广告_x": 1},
    "stages": {"7": 2}
  })"));
}

}  // namespace
}  // namespace report_server
