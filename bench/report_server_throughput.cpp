// Report server throughput on loopback: posts per second and latency of
// POST /event/ with the storing handler (a 200 only after the commit), at
// 50 and at 500 keep-alive connections, against a handler that does nothing
// on the same HTTP server, and against a plain loop that inserts the same
// rows into the same kind of SQLite file (WAL, synchronous FULL) 100 rows
// per commit: the ratio says how much of what SQLite can take the server
// delivers. Then the same with a PostgreSQL server of its own (fsync on,
// on this machine's disk).
//
//   bench-report_server_throughput [POSTS] [CONNECTIONS...]   (default 40000 50 500)

#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temporary_postgres.h"
#include "tools/report-server/record_store.h"
#include "tools/report-server/report_http_server.h"
#include "tools/report-server/report_parser.h"
#include "tools/report-server/report_routes.h"
#include "tools/report-server/report_service.h"

namespace report_server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Each Measure call starts an HTTP server on the ReportService it is given, drives it from one
// client thread per connection and turns the collected latencies into Figures. Run uses it on the
// SQLite stores, then PostgreSQL, then this service, which replies at once without reading the
// body, so its figures show the cost of HTTP and the clients alone. PlainBatchedInserts goes past
// HTTP to the store, and its rate is the divisor of the closing ratios.
class NoopReportService final : public ReportService {
 public:
  void PostEvent(std::string_view, std::string, ReplyCallback reply) override { reply({200, "{}"}); }
  HttpReply GetSummary() override { return {200, "{}"}; }
};

// The connection and post numbers make each name unique within a run: connection 3, post 53 gives
// "bench-3-53".
std::string EventBody(int connection, int post) {
  const nlohmann::json record = {{"name", "bench-" + std::to_string(connection) + "-" + std::to_string(post)},
                                 {"uid", "device-7f3a"},
                                 {"uid_field", "adid"},
                                 {"app_name", "Tarnvale"},
                                 {"phone_platform", "android"},
                                 {"value", post},
                                 {"income", 0},
                                 {"version", "0.1.0"},
                                 {"created", 1609459200},
                                 {"adid", ""}};
  return nlohmann::json{{"event", record}}.dump();
}

// The rate and percentiles include failed posts as well; `failed` tells how many there were.
struct Figures {
  double posts_per_second = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  int failed = 0;
};

// Needs at least one post, since the percentiles index into the latencies. The service must
// outlive the call, which returns only after the serving thread has ended.
Figures Measure(ReportService& service, int posts, int connections) {
  ReportRoutes routes(service);
  ReportHttpServer server(routes);
  // Port 0 lets the system pick a free one; binding here, before the threads start, gives the
  // clients the number to connect to.
  const int port = server.Bind("127.0.0.1", 0);
  std::thread serving([&server] { server.Serve(); });

  std::mutex results_mutex;
  std::vector<double> latencies_ms;
  int failed = 0;
  const auto started = Clock::now();
  std::vector<std::thread> senders;
  for (int connection = 0; connection < connections; ++connection) {
    // `connection` is captured by value because the loop changes it while the threads run; the
    // rest is shared by reference and outlives them through the joins below.
    senders.emplace_back([&, connection] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      std::vector<double> mine;
      int my_failures = 0;
      // The stride shares out the posts without a common counter: of 50 connections, number 3
      // sends 3, 53, 103 and so on. With more connections than posts, the surplus threads send
      // nothing.
      for (int post = connection; post < posts; post += connections) {
        // Built before the clock is read, so the latency leaves out the JSON work, though the
        // run's total time includes it.
        const std::string body = EventBody(connection, post);
        const auto sent = Clock::now();
        const auto result = client.Post("/event/", body, "application/json");
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        // A request that got no response has no status to read, so the result itself is tested
        // first.
        if (!result || result->status != 200) ++my_failures;
      }
      // Taken once per thread, after its last post, so waiting for the lock adds to no latency.
      std::lock_guard lock(results_mutex);
      latencies_ms.insert(latencies_ms.end(), mine.begin(), mine.end());
      failed += my_failures;
    });
  }
  for (auto& sender : senders) sender.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  // The clients are done and the time is taken before the server stops, so shutdown is not
  // measured; the join must come before `serving` is destroyed.
  server.Stop();
  serving.join();

  std::sort(latencies_ms.begin(), latencies_ms.end());
  // With 40000 sorted latencies, share 0.99 picks index 39600; the min keeps the index inside the
  // vector.
  const auto at = [&](double share) {
    return latencies_ms[std::min(latencies_ms.size() - 1,
                                 static_cast<std::size_t>(share * static_cast<double>(latencies_ms.size())))];
  };
  return {static_cast<double>(latencies_ms.size()) / seconds, at(0.50), at(0.99), failed};
}

// Rows per second of the same records stored straight into a fresh file,
// 100 to a transaction.
double PlainBatchedInserts(const fs::path& file, int rows) {
  constexpr int kRowsPerCommit = 100;
  const auto store = OpenRecordStore(file.string(), RecordStore::Access::kReadWrite);
  std::vector<Report> reports;
  for (int row = 0; row < rows; ++row) {
    // Parsed before the clock starts, so only storing is timed. `row % 50` gives the same names as
    // a run with 50 connections, where post 53 also comes from connection 3.
    reports.push_back(ParseReport(EventBody(row % 50, row)));
    reports.back().received_at = 1609459200;
  }
  const auto started = Clock::now();
  for (int first = 0; first < rows; first += kRowsPerCommit) {
    // Holds pointers into `reports`, which must not grow from here on. The last batch may be
    // short: 250 rows go as 100, 100 and 50.
    std::vector<const Report*> batch;
    for (int row = first; row < std::min(rows, first + kRowsPerCommit); ++row) batch.push_back(&reports[row]);
    store->StoreAll(batch);
  }
  return rows / std::chrono::duration<double>(Clock::now() - started).count();
}

void Print(const std::string& handler, const Figures& figures) {
  std::printf("%-28s %8.0f posts/s   p50 %7.2f ms   p99 %7.2f ms   failed %d\n", handler.c_str(),
              figures.posts_per_second, figures.p50_ms, figures.p99_ms, figures.failed);
}

int Run(int argc, char** argv) {
  // atoi gives 0 for text that is no number, and the max raises that to the one post Measure
  // needs.
  const int posts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40000;
  std::vector<int> connection_counts;
  for (int i = 2; i < argc; ++i) connection_counts.push_back(std::max(1, std::atoi(argv[i])));
  if (connection_counts.empty()) connection_counts = {50, 500};

  std::string pattern = (fs::temp_directory_path() / "report-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the real directory name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const fs::path directory = pattern;

  std::printf("POST /event/ on 127.0.0.1, %d posts per run, keep-alive connections\n", posts);
  std::vector<Figures> storing_runs;
  for (const int connections : connection_counts) {
    const auto store = OpenRecordStore((directory / ("bench-" + std::to_string(connections) + ".db")).string(),
                                       RecordStore::Access::kReadWrite);
    StoringReportService storing(*store);
    storing_runs.push_back(Measure(storing, posts, connections));
    Print("storing, " + std::to_string(connections) + " connections", storing_runs.back());
  }
  {
    // The enclosing block ends this server's life before the no-op and plain runs are timed.
    TemporaryPostgres postgres(TemporaryPostgres::Commits::kDurable);
    for (const int connections : connection_counts) {
      const auto store = OpenRecordStore(postgres.NewDatabase(), RecordStore::Access::kReadWrite);
      StoringReportService storing(*store);
      Print("PostgreSQL, " + std::to_string(connections) + " connections", Measure(storing, posts, connections));
    }
  }
  NoopReportService noop;
  for (const int connections : connection_counts) {
    Print("no-op, " + std::to_string(connections) + " connections", Measure(noop, posts, connections));
  }
  const double plain = PlainBatchedInserts(directory / "plain.db", posts);
  std::printf("%-28s %8.0f rows/s   (100 rows per commit)\n", "plain SQLite insert loop", plain);
  // storing_runs was filled in the order of connection_counts, so one index fits both; 20000
  // posts/s against 80000 rows/s would print 0.25.
  for (std::size_t i = 0; i < connection_counts.size(); ++i) {
    std::printf("storing at %d connections / plain loop: %.2f\n", connection_counts[i],
                storing_runs[i].posts_per_second / plain);
  }
  std::printf("database files in %s (WAL, synchronous FULL)\n", directory.c_str());

  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing; the figures are already printed.
  fs::remove_all(directory, ignored);
  return 0;
}

}  // namespace
}  // namespace report_server

int main(int argc, char** argv) { return report_server::Run(argc, argv); }
