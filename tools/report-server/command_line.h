#pragma once
// The report server's command line.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace report_server {

inline constexpr const char* kDefaultHost = "127.0.0.1";
inline constexpr int kDefaultPort = 3636;

struct Options {
  enum class Mode { kServe, kSummary, kHelp, kVersion };
  Mode mode = Mode::kServe;
  std::string host = kDefaultHost;
  int port = kDefaultPort;
  std::string database;  // an SQLite file or a postgresql:// address
};

// A flag the server does not know, a missing or malformed value.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// arguments excludes the program name. Throws UsageError.
Options ParseCommandLine(const std::vector<std::string>& arguments, const std::filesystem::path& default_database);

std::string UsageText(const std::filesystem::path& default_database);

}  // namespace report_server
