// What only the PostgreSQL store has to show: instances that share one
// database, rows kept in the partition of their day, and a connection
// that comes back after the database dropped it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/report_bodies.h"
#include "support/running_report_server.h"
#include "tools/report-server/report_parser.h"

namespace report_server {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ReportServerPostgres, TwoInstancesStartingAndWritingAtOnceStoreEveryRecordOnceUnderItsRepliedId) {
  constexpr int kConnectionsEach = 20;
  constexpr int kPostsEach = 25;
  const auto database = std::make_shared<TestDatabase>(Backend::kPostgres);
  // Both set up the empty database at the same moment.
  std::unique_ptr<RunningReportServer> first;
  std::unique_ptr<RunningReportServer> second;
  std::thread starting([&] { first = std::make_unique<RunningReportServer>(database); });
  second = std::make_unique<RunningReportServer>(database);
  starting.join();

  std::mutex mutex;
  std::map<std::string, std::string> replied_ids;  // event name -> id
  std::vector<std::string> failures;
  std::vector<std::thread> senders;
  for (int connection = 0; connection < 2 * kConnectionsEach; ++connection) {
    RunningReportServer& target = connection % 2 == 0 ? *first : *second;
    senders.emplace_back([&, connection] {
      auto client = target.Client();
      for (int post = 0; post < kPostsEach; ++post) {
        const std::string name = "shared-" + std::to_string(connection) + "-" + std::to_string(post);
        const auto result = client.Post("/event/", EventBody(NeedSendJson(name)), "application/json");
        std::lock_guard lock(mutex);
        if (!result || result->status != 200) {
          failures.push_back(name + (result ? ": " + result->body : ": no answer"));
          continue;
        }
        replied_ids[name] = std::to_string(json::parse(result->body).at("id").get<std::int64_t>());
      }
    });
  }
  for (auto& sender : senders) sender.join();
  first->Stop();
  second->Stop();

  EXPECT_THAT(failures, IsEmpty());
  std::map<std::string, std::string> stored_ids;
  for (const auto& row : database->Rows("SELECT name, id FROM events")) {
    EXPECT_TRUE(stored_ids.emplace(row[0], row[1]).second) << "stored twice: " << row[0];
  }
  EXPECT_EQ(stored_ids.size(), std::size_t{2 * kConnectionsEach * kPostsEach});
  EXPECT_EQ(stored_ids, replied_ids);
  EXPECT_EQ(database->Text("SELECT count(DISTINCT id) FROM events"), std::to_string(stored_ids.size()));
}

TEST(ReportServerPostgres, EachRowLandsInThePartitionOfItsDay) {
  TestDatabase database(Backend::kPostgres);
  const auto store = OpenRecordStore(database.Location(), RecordStore::Access::kReadWrite);
  // 2021-01-01 00:00:00, 23:59:59 and 2021-01-02 00:00:00 UTC.
  std::vector<Report> reports;
  for (const std::int64_t received_at : {1609459200LL, 1609545599LL, 1609545600LL}) {
    reports.push_back(ParseReport(EventBody(NeedSendJson("at-" + std::to_string(received_at)))));
    reports.back().received_at = received_at;
    reports.push_back(ParseReport(StageBody(StageJson("at-" + std::to_string(received_at)))));
    reports.back().received_at = received_at;
  }
  std::vector<const Report*> batch;
  for (const Report& report : reports) batch.push_back(&report);
  store->StoreAll(batch);

  EXPECT_THAT(
      database.Rows("SELECT tableoid::regclass::text, name FROM events ORDER BY received_at"),
      ElementsAre(ElementsAre("events_20210101", "at-1609459200"), ElementsAre("events_20210101", "at-1609545599"),
                  ElementsAre("events_20210102", "at-1609545600")));
  EXPECT_THAT(
      database.Rows("SELECT tableoid::regclass::text, sid FROM stages ORDER BY received_at"),
      ElementsAre(ElementsAre("stages_20210101", "at-1609459200"), ElementsAre("stages_20210101", "at-1609545599"),
                  ElementsAre("stages_20210102", "at-1609545600")));
  // A day is dropped whole, leaving the others.
  database.Rows("DROP TABLE events_20210101");
  EXPECT_EQ(database.Text("SELECT count(*) FROM events"), "1");
}

TEST(ReportServerPostgres, ConnectionsDroppedByTheDatabaseAreOpenedAgain) {
  RunningReportServer server(Backend::kPostgres);
  auto client = server.Client();
  const auto post = [&](const std::string& name) {
    const auto result = client.Post("/event/", EventBody(NeedSendJson(name)), "application/json");
    return result ? result->status : 0;
  };
  ASSERT_EQ(post("before"), 200);
  ASSERT_EQ(client.Get("/summary")->status, 200);
  // As an administrator or a database restart would.
  server.Stored().Rows(
      "SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
      " WHERE datname = current_database() AND pid <> pg_backend_pid()");
  // The first post after the drop may find the dead connection (and fail
  // with 500, storing nothing); the next ones are stored again.
  const int status_after_drop = post("right after");
  EXPECT_THAT(status_after_drop, ::testing::AnyOf(200, 500));
  EXPECT_EQ(post("later"), 200);
  client.Get("/summary");
  EXPECT_EQ(client.Get("/summary")->status, 200);
  server.Stop();
  std::set<std::string> names;
  for (const auto& row : server.Stored().Rows("SELECT name FROM events")) names.insert(row[0]);
  std::set<std::string> expected = {"before", "later"};
  if (status_after_drop == 200) expected.insert("right after");
  EXPECT_EQ(names, expected);
}

}  // namespace
}  // namespace report_server

// libpqxx 6.4 leaves libpq's error result unfreed when a query meets a
// connection the server has closed (the dropped-connection case above);
// LeakSanitizer reads this hook in sanitizer builds. Only allocations made
// inside libpq are let through: a pqxx object our code kept would still be
// reported by its own allocation.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpq.so.5\n"; }
