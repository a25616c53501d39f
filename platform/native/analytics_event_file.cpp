/*
 * Turns each analytics event into one JSON line and appends it to a private file. LogEvent checks
 * the payload, builds the line and makes the directory; AppendLine then rotates the file if needed
 * and writes. The file is opened and closed for every event, so no descriptor is held between
 * calls.
 */
#include "platform/native/analytics_event_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "platform/json/json_escape.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/local_files.h"

namespace platform {
namespace {

[[noreturn]] void ThrowErrno(const std::string& action, const std::filesystem::path& path, int error) {
  throw FileError("cannot " + action + " " + path.string() + ": " + std::strerror(error));
}

int OpenForAppend(const std::filesystem::path& path) {
  // The mode applies only when the file is created, and a symbolic link at this path makes the
  // open fail.
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) ThrowErrno("open", path, errno);
  return fd;
}

// A line that would take the file past `limit` first moves it to "<path>.1"
// (replacing the one kept before), so the events take at most twice the limit.
void AppendLine(const std::filesystem::path& path, const std::string& line, std::uintmax_t limit) {
  int fd = OpenForAppend(path);
  struct stat status;
  // With a limit of 100 and 90 bytes stored, a 10-byte line still fits and an 11-byte one rotates.
  // An empty file is never rotated, so a line longer than the limit is still written.
  if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
      static_cast<std::uintmax_t>(status.st_size) + line.size() > limit) {
    ::close(fd);
    std::filesystem::path previous = path;
    previous += ".1";
    if (::rename(path.c_str(), previous.c_str()) != 0) ThrowErrno("rotate", path, errno);
    fd = OpenForAppend(path);
  }
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t written = ::write(fd, rest.data(), rest.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // Saved first because close may overwrite errno.
      const int error = errno;
      ::close(fd);
      ThrowErrno("append to", path, error);
    }
    rest.remove_prefix(static_cast<size_t>(written));
  }
  if (::close(fd) != 0) ThrowErrno("close", path, errno);
}

}  // namespace

AnalyticsEventFile& AnalyticsEventFile::Instance() {
  static AnalyticsEventFile file;
  return file;
}

std::filesystem::path AnalyticsEventFile::Path() { return PrivateDataDirectory() / "analytics-events.jsonl"; }

void AnalyticsEventFile::LogEvent(std::string_view event_name, std::string_view json) {
  // With exceptions turned off, malformed text gives a discarded value. The parsed result serves
  // only this check; the line receives the caller's own text.
  const nlohmann::json payload = nlohmann::json::parse(json, nullptr, false);
  if (payload.is_discarded() || !payload.is_object()) {
    throw ProgrammingError("LogEvent " + std::string(event_name) + ": the payload is not a JSON object");
  }
  std::string line = "{\"name\":" + QuoteJsonString(event_name, JsonEscape::Minimal);
  line += ",\"payload\":";
  line += json;
  line += ",\"time\":" + QuoteJsonString(DateTime::UtcNow().ToIso8601(), JsonEscape::Minimal);
  line += "}\n";

  const std::filesystem::path path = Path();
  CreatePrivateDirectories(path.parent_path());
  AppendLine(path, line, rotate_bytes_);
}

}  // namespace platform
