#pragma once
// Whether the test command gave this process a display of its own
// (tests/hermetic.sh with TARNVALE_TEST_DISPLAY set): then a window that
// cannot open is a failure. A direct run without a display skips instead.

#include <cstdlib>

namespace e2e {

inline bool DisplayPromised() {
  const char* promised = std::getenv("TARNVALE_TEST_DISPLAY");
  return promised != nullptr && *promised != '\0';
}

}  // namespace e2e
