// Report server throughput on loopback: posts per second and latency of
// POST /event/ with the storing handler, against a handler that does nothing
// on the same HTTP server, so the cost of checking and storing stands out.
//
//   bench-report_server_throughput [POSTS] [CONNECTIONS]   (default 4000 50)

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

#include "tools/report-server/record_store.h"
#include "tools/report-server/report_http_server.h"
#include "tools/report-server/report_service.h"

namespace report_server {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class NoopReportService final : public ReportService {
 public:
  HttpReply PostEvent(std::string_view, std::string_view) override { return {200, "{}"}; }
  HttpReply GetSummary() override { return {200, "{}"}; }
};

std::string EventBody(int connection, int post) {
  const nlohmann::json record = {
      {"name", "bench-" + std::to_string(connection) + "-" + std::to_string(post)},
      {"uid", "device-7f3a"}, {"uid_field", "adid"}, {"app_name", "Tarnvale"},
      {"phone_platform", "android"}, {"value", post}, {"income", 0}, {"version", "0.1.0"},
      {"created", 1609459200}, {"adid", ""}};
  return nlohmann::json{{"event", record}}.dump();
}

struct Figures {
  double posts_per_second = 0;
  double p50_ms = 0;
  double p99_ms = 0;
  int failed = 0;
};

Figures Measure(ReportService& service, int posts, int connections) {
  ReportHttpServer server(service);
  const int port = server.Bind("127.0.0.1", 0);
  std::thread serving([&server] { server.Serve(); });

  std::mutex results_mutex;
  std::vector<double> latencies_ms;
  int failed = 0;
  const auto started = Clock::now();
  std::vector<std::thread> senders;
  for (int connection = 0; connection < connections; ++connection) {
    senders.emplace_back([&, connection] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      client.set_tcp_nodelay(true);
      std::vector<double> mine;
      int my_failures = 0;
      for (int post = connection; post < posts; post += connections) {
        const std::string body = EventBody(connection, post);
        const auto sent = Clock::now();
        const auto result = client.Post("/event/", body, "application/json");
        mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        if (!result || result->status != 200) ++my_failures;
      }
      std::lock_guard lock(results_mutex);
      latencies_ms.insert(latencies_ms.end(), mine.begin(), mine.end());
      failed += my_failures;
    });
  }
  for (auto& sender : senders) sender.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  server.Stop();
  serving.join();

  std::sort(latencies_ms.begin(), latencies_ms.end());
  const auto at = [&](double share) {
    return latencies_ms[std::min(latencies_ms.size() - 1,
                                 static_cast<std::size_t>(share * static_cast<double>(latencies_ms.size())))];
  };
  return {static_cast<double>(latencies_ms.size()) / seconds, at(0.50), at(0.99), failed};
}

void Print(const char* handler, const Figures& figures) {
  std::printf("%-16s %8.0f posts/s   p50 %7.2f ms   p99 %7.2f ms   failed %d\n", handler,
              figures.posts_per_second, figures.p50_ms, figures.p99_ms, figures.failed);
}

int Run(int argc, char** argv) {
  const int posts = argc > 1 ? std::max(1, std::atoi(argv[1])) : 4000;
  const int connections = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;

  std::string pattern = (fs::temp_directory_path() / "report-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const fs::path directory = pattern;

  std::printf("POST /event/ on 127.0.0.1: %d posts from %d keep-alive connections\n", posts,
              connections);
  {
    RecordStore store(directory / "bench.db", RecordStore::Access::kReadWrite);
    StoringReportService storing(store);
    Print("storing handler", Measure(storing, posts, connections));
  }
  NoopReportService noop;
  Print("no-op handler", Measure(noop, posts, connections));
  std::printf("database in %s (WAL, synchronous FULL)\n", directory.c_str());

  std::error_code ignored;
  fs::remove_all(directory, ignored);
  return 0;
}

}  // namespace
}  // namespace report_server

int main(int argc, char** argv) { return report_server::Run(argc, argv); }
