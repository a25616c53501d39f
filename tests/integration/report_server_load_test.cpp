// Many connections posting at once: every record must be stored exactly once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/report_bodies.h"
#include "support/running_report_server.h"

namespace report_server {
namespace {

using ::testing::IsEmpty;

// Fifty threads post uniquely named events to one server, and the names found in the database
// afterwards are compared with the full list of names sent. The order matters: the threads are
// joined before their shared failure list is read, and the server is stopped before the rows are.
class ReportServerLoad : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(BothDatabases, ReportServerLoad, ::testing::Values(Backend::kSqlite, Backend::kPostgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST_P(ReportServerLoad, ThousandPostsFromFiftyConnectionsAreEachStoredOnce) {
  constexpr int kConnections = 50;
  constexpr int kPostsEach = 20;
  RunningReportServer server(GetParam());

  std::mutex failures_mutex;
  std::vector<std::string> failures;
  std::vector<std::thread> senders;
  for (int connection = 0; connection < kConnections; ++connection) {
    // The connection number is captured by value because the loop changes it while threads run;
    // the rest is shared by reference and outlives the join.
    senders.emplace_back([&, connection] {
      auto client = server.Client();
      client.set_keep_alive(true);
      for (int post = 0; post < kPostsEach; ++post) {
        const std::string name = "load-" + std::to_string(connection) + "-" + std::to_string(post);
        const auto result = client.Post("/event/", EventBody(NeedSendJson(name)), "application/json");
        // Only failures take the lock, so successful senders do not wait for each other.
        if (result && result->status == 200) continue;
        std::lock_guard lock(failures_mutex);
        failures.push_back(
            name + ": " +
            (result ? std::to_string(result->status) + " " + result->body : httplib::to_string(result.error())));
      }
    });
  }
  for (auto& sender : senders) sender.join();
  server.Stop();

  EXPECT_THAT(failures, IsEmpty());
  std::set<std::string> expected;
  for (int connection = 0; connection < kConnections; ++connection) {
    for (int post = 0; post < kPostsEach; ++post) {
      expected.insert("load-" + std::to_string(connection) + "-" + std::to_string(post));
    }
  }
  // A multiset keeps duplicates. A name stored twice with none missing gives 1001 rows and fails
  // the size check; one stored twice and another lost gives 1000 and fails only the set
  // comparison.
  std::multiset<std::string> stored;
  for (const auto& row : server.Stored().Rows("SELECT name FROM events")) stored.insert(row[0]);
  EXPECT_EQ(stored.size(), expected.size());
  EXPECT_EQ(std::set<std::string>(stored.begin(), stored.end()), expected);
}

}  // namespace
}  // namespace report_server
