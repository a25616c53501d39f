/*
 * Turns main-screen numbers into display text and checks a pending cash amount against a fixed
 * limit.
 */
#include "mainscreen/main_screen_texts.h"

#include <cmath>
#include <cstdio>

namespace game {

std::string SpeedCountdownLabel(float secondsLeft) {
  // The cast drops the fraction: 65.9 becomes 65 and reads "01:05".
  const int whole = static_cast<int>(secondsLeft);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", whole / 60, whole % 60);
  return buffer;
}

std::string CashBalanceLabel(float yuan) {
  // Rounded in double: 1.239 becomes 123.9, then 124, then 1.24.
  const float rounded = static_cast<float>(std::round(static_cast<double>(yuan) * 100.0) / 100.0);
  char buffer[64];
  // Shortest form of the single-precision value: 0.3 stays "0.3".
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(rounded));
  return std::string("￥") + buffer;
}

// The limit itself is refused: 19 + 0.5 fails, 19 + 0.25 passes.
bool CanAddCash(float balance, float pending) { return balance + pending < 19.5f; }

}  // namespace game
