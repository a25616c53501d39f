// The report-server program itself: flags, the port line, GET /summary
// against --summary, and a clean stop on SIGINT and SIGTERM.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/report_bodies.h"
#include "support/sqlite_rows.h"
#include "support/temporary_directory.h"
#include "support/test_database.h"

namespace report_server {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Built beside the test binary by the same build.
fs::path ServerProgram() { return fs::read_symlink("/proc/self/exe").parent_path() / "report-server"; }

int PortOf(const std::string& line) {
  const std::string marker = " port ";
  const auto at = line.rfind(marker);
  if (at == std::string::npos) return -1;
  return std::stoi(line.substr(at + marker.size()));
}

// Each signal gets its own directory and server, so the second round starts with an empty database
// and its single event is the only row.
TEST(ReportServerBinary, ServesOnAFreePortAndStopsCleanlyOnEitherSignal) {
  for (const int signal_number : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal_number == SIGTERM ? "SIGTERM" : "SIGINT");
    TemporaryDirectory directory;
    const fs::path db = directory.Path() / "reports.db";
    // Port 0 lets the system choose a free port, which the test can learn only from the printed
    // line. The last argument is false for servers read with ReadLine and true for runs whose
    // Output and Errors are examined.
    ChildProcess server(ServerProgram(), {"--port", "0", "--db", db.string()}, false);
    const auto line = server.ReadLine(std::chrono::seconds(20));
    ASSERT_TRUE(line) << "no port line";
    EXPECT_THAT(*line, StartsWith("listening on 127.0.0.1 port "));
    const int port = PortOf(*line);
    ASSERT_GT(port, 0) << *line;

    httplib::Client client("127.0.0.1", port);
    const auto posted = client.Post("/event/", EventBody(NeedSendJson("启动")), "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200) << posted->body;
    // Fetched while the server still runs, and kept to be compared with what --summary prints
    // after it has stopped.
    const auto summary = client.Get("/summary");
    ASSERT_TRUE(summary);

    server.Signal(signal_number);
    EXPECT_EQ(server.Wait(), 0);
    // A clean close folds the write-ahead log back into the file.
    EXPECT_FALSE(fs::exists(db.string() + "-wal"));
    // Read straight from the file after the exit, so the event is known to have been stored and
    // not just held by the server.
    EXPECT_EQ(QueryText(db, "SELECT name FROM events"), "启动");

    // A second process reads the same file with no server running, and its output must match the
    // HTTP body byte for byte.
    ChildProcess printed(ServerProgram(), {"--summary", "--db", db.string()}, true);
    EXPECT_EQ(printed.Wait(), 0) << printed.Errors();
    EXPECT_EQ(printed.Output(), summary->body);
  }
}

// The same round trip with a Postgres address given to --db in place of a file path.
TEST(ReportServerBinary, ServesAPostgresDatabaseAndSummarisesIt) {
  TestDatabase database(Backend::kPostgres);
  ChildProcess server(ServerProgram(), {"--port", "0", "--db", database.Location()}, false);
  const auto line = server.ReadLine(std::chrono::seconds(20));
  ASSERT_TRUE(line) << "no port line";
  httplib::Client client("127.0.0.1", PortOf(*line));
  // One name is sent twice and another once, so the later count of 2 shows that repeated events
  // are kept as separate rows.
  for (const char* name : {"启动", "启动", "进入关卡"}) {
    const auto posted = client.Post("/event/", EventBody(NeedSendJson(name)), "application/json");
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->status, 200) << posted->body;
  }
  const auto summary = client.Get("/summary");
  ASSERT_TRUE(summary);
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
  EXPECT_EQ(database.Text("SELECT count(*) FROM events WHERE name = '启动'"), "2");

  ChildProcess printed(ServerProgram(), {"--summary", "--db", database.Location()}, true);
  EXPECT_EQ(printed.Wait(), 0) << printed.Errors();
  EXPECT_EQ(printed.Output(), summary->body);
}

// The password is placed once before the host and once as a query parameter, and each address is
// tried both serving and with --summary, which makes four runs.
TEST(ReportServerBinary, NeverShowsThePasswordOfADatabaseAddress) {
  const std::string secret = "s3cret-w0rd";
  // Port 1 on loopback: nothing listens there, so the connection fails.
  for (const std::string& url : {"postgresql://reporter:" + secret + "@127.0.0.1:1/reports",
                                 "postgres://127.0.0.1:1/reports?user=reporter&password=" + secret}) {
    SCOPED_TRACE(url);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--port", "0", "--db", url}, {"--summary", "--db", url}}) {
      ChildProcess run(ServerProgram(), arguments, true);
      // Status 1 stands for a failure while running; a bad command line ends with 2.
      EXPECT_EQ(run.Wait(), 1);
      EXPECT_THAT(run.Errors(), HasSubstr("cannot connect to postgres"));
      // The mask must be there, so the address is still reported with its password replaced, not
      // simply left out.
      EXPECT_THAT(run.Errors(), HasSubstr("***"));
      EXPECT_THAT(run.Errors() + run.Output(), Not(HasSubstr(secret)));
    }
  }
}

// The files are checked while the server is up, because a clean stop removes the -wal file. The
// event is posted first so that a write has gone through that log.
TEST(ReportServerBinary, CreatesTheDatabaseFileForItsOwnerOnly) {
  TemporaryDirectory directory;
  const fs::path db = directory.Path() / "reports.db";
  ChildProcess server(ServerProgram(), {"--port", "0", "--db", db.string()}, false);
  const auto line = server.ReadLine(std::chrono::seconds(20));
  ASSERT_TRUE(line) << "no port line";
  httplib::Client client("127.0.0.1", PortOf(*line));
  const auto posted = client.Post("/event/", EventBody(NeedSendJson("启动")), "application/json");
  ASSERT_TRUE(posted);
  for (const fs::path& file : {db, fs::path(db.string() + "-wal")}) {
    SCOPED_TRACE(file.string());
    // The mask keeps the nine read, write and execute bits, so the equality also demands that
    // group and others have none.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  server.Signal(SIGTERM);
  EXPECT_EQ(server.Wait(), 0);
}

TEST(ReportServerBinary, RefusesABadCommandLineWithStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string message;
  };
  // 65536 is one past the largest port, and "80x" begins with a valid number, so the whole text
  // has to be checked. An absent value and an empty one get different messages.
  const std::vector<Case> cases = {
      {{"--port", "http"}, "--port needs a number from 0 to 65535"},
      {{"--port", "65536"}, "--port needs a number from 0 to 65535"},
      {{"--port", "-1"}, "--port needs a number from 0 to 65535"},
      {{"--port", "80x"}, "--port needs a number from 0 to 65535"},
      {{"--db"}, "--db needs a value"},
      {{"--host", ""}, "--host needs a non-empty value"},
      {{"--verbose"}, "unknown argument \"--verbose\""},
      {{"reports.db"}, "unknown argument \"reports.db\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ChildProcess run(ServerProgram(), c.arguments, true);
    EXPECT_EQ(run.Wait(), 2);
    EXPECT_THAT(run.Errors(), HasSubstr(c.message));
    EXPECT_THAT(run.Errors(), HasSubstr("--help"));
    // Complaints go to the error stream alone, so whatever reads the normal output gets nothing
    // from a refused run.
    EXPECT_EQ(run.Output(), "");
  }
}

TEST(ReportServerBinary, HelpNamesEveryFlagAndTheDefaults) {
  ChildProcess run(ServerProgram(), {"--help"}, true);
  EXPECT_EQ(run.Wait(), 0);
  // The texts are looked for one at a time, so the help may be reordered or reworded as long as
  // each of them stays in it.
  for (const char* text :
       {"--host HOST", "--port PORT", "--db FILE", "--summary", "--version", "127.0.0.1", "3636", "report-server.db"}) {
    EXPECT_THAT(run.Output(), HasSubstr(text));
  }
}

// SQLite by default creates a database file that is not there, so a mistyped path could pass for
// an empty summary; the last check rules that out.
TEST(ReportServerBinary, SummaryOfAMissingFileFailsAndCreatesNothing) {
  TemporaryDirectory directory;
  const fs::path db = directory.Path() / "absent.db";
  ChildProcess run(ServerProgram(), {"--summary", "--db", db.string()}, true);
  EXPECT_EQ(run.Wait(), 1);
  EXPECT_THAT(run.Errors(), HasSubstr("cannot open"));
  EXPECT_FALSE(fs::exists(db));
}

// The first server stays up until the second has failed, which keeps the port taken. Each has its
// own database file, so the port is all they compete for.
TEST(ReportServerBinary, FailsWhenThePortIsTaken) {
  TemporaryDirectory directory;
  ChildProcess first(ServerProgram(), {"--port", "0", "--db", (directory.Path() / "a.db").string()}, false);
  const auto line = first.ReadLine(std::chrono::seconds(20));
  ASSERT_TRUE(line);
  ChildProcess second(ServerProgram(),
                      {"--port", std::to_string(PortOf(*line)), "--db", (directory.Path() / "b.db").string()}, true);
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_THAT(second.Errors(), HasSubstr("cannot listen on 127.0.0.1 port"));
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(), 0);
}

}  // namespace
}  // namespace report_server
