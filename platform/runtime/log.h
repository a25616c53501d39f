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

  static void SetEnabled(bool enabled);
  static bool Enabled();
};

}  // namespace platform
