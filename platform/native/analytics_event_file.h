#pragma once
// The desktop host activity: each analytics event becomes one JSON line
//   {"name":"gt_log_in","payload":{"lev":1},"time":"2024-03-15T00:30:00Z"}
// appended to "analytics-events.jsonl" in the private data directory (mode
// 0600). The payload is kept as handed over; the time is UTC. Lines are only
// ever appended, each with one write, so a reader never sees half a line
// from this process. A line that would take the file past its size limit
// first moves the file to "analytics-events.jsonl.1", replacing the one kept
// before.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/native/host_activity.h"

namespace platform {

class AnalyticsEventFile final : public HostActivity {
 public:
  static AnalyticsEventFile& Instance();

  // The file in the current private data directory.
  static std::filesystem::path Path();

  static constexpr std::uintmax_t kDefaultRotateBytes = 1024 * 1024;
  void SetRotateBytes(std::uintmax_t bytes) { rotate_bytes_ = bytes; }

  // A payload that is not a JSON object throws ProgrammingError (the phone's
  // host would refuse it too); a file that cannot be written throws FileError.
  void LogEvent(std::string_view event_name, std::string_view json) override;

 private:
  std::uintmax_t rotate_bytes_ = kDefaultRotateBytes;
};

}  // namespace platform
