/*
 * Converts UTC ticks to Unix seconds: 19,999,999 ticks past the epoch give 1.
 */
#include "reporting/report_records.h"

namespace game {

int64_t CreatedSeconds(platform::DateTime utc) {
  return (utc.Ticks() - platform::kUnixEpochTicks) / platform::kTicksPerSecond;
}

}  // namespace game
