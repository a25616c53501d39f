// report-server: receives the game's event records and keeps them in SQLite.
// Exit status: 0 after a clean stop, 1 when it cannot run, 2 for a bad
// command line.

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/native/app_version.h"
#include "platform/res/data_location.h"
#include "platform/runtime/app_paths.h"
#include "tools/report-server/command_line.h"
#include "tools/report-server/dashboard.h"
#include "tools/report-server/record_store.h"
#include "tools/report-server/record_summary.h"
#include "tools/report-server/report_http_server.h"
#include "tools/report-server/report_routes.h"
#include "tools/report-server/report_service.h"
#include "tools/report-server/shutdown_signals.h"
#include "tools/report-server/summary_json.h"

namespace report_server {
namespace {

namespace fs = std::filesystem;

// In a build tree next to the binary, so "build/report-server --summary"
// finds the file that the server started by ./run writes, whatever the
// working directory. An installed server cannot write beside itself: its
// file is in the private data directory the game uses.
fs::path DefaultDatabase() {
  constexpr const char* kFile = "report-server.db";
  const fs::path program_folder = platform::ProgramFolder();
  if (program_folder.empty()) return kFile;
  if (platform::FindBuildTreeData(program_folder)) return program_folder / kFile;
  try {
    return platform::PrivateDataDirectory() / kFile;
  } catch (const platform::AppPathsError&) {
    return program_folder / kFile;
  }
}

int PrintSummary(const Options& options) {
  const auto store = OpenRecordStore(options.database, RecordStore::Access::kReadOnly);
  std::cout << SummaryJson(Summarise(*store));
  return 0;
}

int Serve(const Options& options) {
  // Before any thread starts, so that only the wait below receives them.
  BlockShutdownSignals();
  signal(SIGPIPE, SIG_IGN);

  const auto store = OpenRecordStore(options.database, RecordStore::Access::kReadWrite);
  StoringReportService service(*store);
  Dashboard dashboard(*store);
  ReportRoutes routes(service, &dashboard);
  ReportHttpServer server(routes);
  const int port = server.Bind(options.host, options.port);
  std::cout << "listening on " << options.host << " port " << port << std::endl;

  std::atomic<bool> failed = false;
  std::thread serving([&] {
    try {
      server.Serve();
    } catch (const std::exception& error) {
      std::cerr << "report-server: " << error.what() << '\n';
      failed = true;
      kill(getpid(), SIGTERM);  // wakes the wait below
    }
  });
  const int received = WaitForShutdownSignal();
  server.Stop();
  serving.join();
  if (failed) return 1;
  std::cerr << "report-server: stopped on " << (received == SIGINT ? "SIGINT" : "SIGTERM") << '\n';
  return 0;
}

int Run(int argc, char** argv) {
  const fs::path default_database = DefaultDatabase();
  Options options;
  try {
    options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), default_database);
  } catch (const UsageError& error) {
    std::cerr << "report-server: " << error.what() << "\ntry: report-server --help\n";
    return 2;
  }
  try {
    switch (options.mode) {
      case Options::Mode::kHelp: std::cout << UsageText(default_database); return 0;
      case Options::Mode::kVersion: std::cout << "report-server " << platform::ApplicationVersion() << '\n'; return 0;
      case Options::Mode::kSummary: return PrintSummary(options);
      case Options::Mode::kServe:
        // The default file of an installed server lies in a folder the
        // game may not have made yet.
        if (options.database == default_database.string() && default_database.has_parent_path()) {
          fs::create_directories(default_database.parent_path());
        }
        return Serve(options);
    }
  } catch (const std::exception& error) {
    std::cerr << "report-server: " << error.what() << '\n';
  }
  return 1;
}

}  // namespace
}  // namespace report_server

int main(int argc, char** argv) { return report_server::Run(argc, argv); }
