/*
 * Turns the program's arguments into an Options value and builds the help text. Arguments are read
 * once from left to right, starting from the defaults, and a flag that takes a value consumes the
 * argument after it. Anything unknown or malformed ends parsing with a UsageError, whose message
 * names the flag or quotes the text at fault.
 */
#include "tools/report-server/command_line.h"

#include <charconv>

namespace report_server {
namespace {

int ParsePort(const std::string& text) {
  int port = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, port);
  // The whole text must be the number: "80x" parses as 80 but stops before the end, and "70000"
  // parses fully but is out of range. A number too large for int is reported through error.
  if (text.empty() || error != std::errc() || stop != end || port < 0 || port > 65535) {
    throw UsageError("--port needs a number from 0 to 65535, not \"" + text + "\"");
  }
  return port;
}

}  // namespace

// A value flag given twice keeps the last value.
Options ParseCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& default_database) {
  Options options;
  options.database = default_database.string();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Advances i, so the loop does not read the value as a flag. The next argument is taken
    // whatever it looks like: "--host --db" makes the host "--db".
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw UsageError(flag + " needs a value");
      return arguments[++i];
    };
    if (flag == "--help" || flag == "-h") {
      // Help beats version and version beats summary in whatever order they come, because each
      // weaker flag checks the mode before setting it. Parsing goes on, so a bad argument after
      // --help still throws.
      options.mode = Options::Mode::kHelp;
    } else if (flag == "--version") {
      if (options.mode != Options::Mode::kHelp) options.mode = Options::Mode::kVersion;
    } else if (flag == "--summary") {
      if (options.mode == Options::Mode::kServe) options.mode = Options::Mode::kSummary;
    } else if (flag == "--host") {
      options.host = value();
      if (options.host.empty()) throw UsageError("--host needs a non-empty value");
    } else if (flag == "--port") {
      options.port = ParsePort(value());
    } else if (flag == "--db") {
      options.database = value();
      if (options.database.empty()) throw UsageError("--db needs a non-empty value");
    } else {
      throw UsageError("unknown argument \"" + flag + "\"");
    }
  }
  return options;
}

// The defaults shown come from the same constants that initialise Options, so changing one there
// updates this text too.
std::string UsageText(const std::filesystem::path& default_database) {
  return "usage: report-server [--host HOST] [--port PORT] [--db FILE | --db postgresql://...]\n"
         "       report-server --summary [--db FILE | --db postgresql://...]\n"
         "       report-server --version\n"
         "\n"
         "Receives the game's event records on POST /event/, stores them in an\n"
         "SQLite file or a PostgreSQL database, answers counts per event name on\n"
         "GET /summary and serves a read-only dashboard of the figures on GET /.\n"
         "\n"
         "  --host HOST  address to listen on (default " +
         std::string(kDefaultHost) +
         ")\n"
         "  --port PORT  port to listen on, 0 for any free one (default " +
         std::to_string(kDefaultPort) +
         ")\n"
         "  --db FILE    the SQLite file (default " +
         default_database.string() +
         "),\n"
         "               or a PostgreSQL URI postgresql://USER@HOST:PORT/DATABASE\n"
         "               (give the password through PGPASSWORD or ~/.pgpass)\n"
         "  --summary    print the counts stored in the database as JSON and exit\n"
         "  --help       print this text and exit\n"
         "  --version    print the version and exit\n"
         "\n"
         "When serving, the first line on standard output is\n"
         "\"listening on HOST port PORT\". SIGINT or SIGTERM stops the server\n"
         "after the requests under way.\n";
}

}  // namespace report_server
