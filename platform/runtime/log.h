#pragma once
// Developer log lines at three levels behind one global switch.
// Output goes to standard error; the game switches it off at start-up.

#include <string_view>

namespace platform {

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);

  // While forced on (the --log flag), switching the output off has no effect.
  static void SetEnabled(bool enabled);
  static void ForceOn();
  static bool Enabled();
};

}  // namespace platform
