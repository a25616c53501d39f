/*
 * Redraws one terminal line from the virtual time reached and the wall time since construction.
 * Show can be called as often as wanted, as it limits its own drawing, and Finish wipes the line
 * if anything was drawn.
 */
#include "sim/progress_bar.h"

#include <algorithm>
#include <string>

namespace sim {

namespace {

constexpr double kShowAfterSeconds = 2;
constexpr int kWidth = 30;

std::string Duration(double seconds) {
  // Rounds before choosing the format, so 59.6 seconds becomes "1m00s" and not "60s".
  const int whole = static_cast<int>(seconds + 0.5);
  char text[32];
  if (whole >= 60) {
    std::snprintf(text, sizeof text, "%dm%02ds", whole / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%ds", whole);
  }
  return text;
}

}  // namespace

ProgressBar::ProgressBar(std::FILE* terminal, double spanSeconds) : terminal_(terminal), span_(spanSeconds) {}

void ProgressBar::Show(double virtualSeconds) {
  const auto now = std::chrono::steady_clock::now();
  const double wall = std::chrono::duration<double>(now - started_).count();
  // Draws at most five times a second. The two-second delay also keeps wall above zero for the
  // division below.
  if (wall < kShowAfterSeconds || now - lastDrawn_ < std::chrono::milliseconds(200)) return;
  lastDrawn_ = now;
  // Clamping keeps filled between 0 and 30, so neither string below gets a negative length.
  const double done = std::clamp(virtualSeconds / span_, 0.0, 1.0);
  const int filled = static_cast<int>(done * kWidth);
  const double speed = virtualSeconds / wall;
  const double left = speed > 0 ? (span_ - virtualSeconds) / speed : 0;
  std::fprintf(terminal_, "\r[%s%s] %.2f/%.2f days  %.0fx  %s left ", std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), virtualSeconds / 86400, span_ / 86400, speed,
               Duration(left).c_str());
  std::fflush(terminal_);
  drawn_ = true;
}

void ProgressBar::Finish() {
  if (!drawn_) return;
  // Pads an empty string to 90 columns to overwrite the bar and its figures, then returns the
  // cursor to the line's start.
  std::fprintf(terminal_, "\r%*s\r", kWidth + 60, "");
  std::fflush(terminal_);
}

}  // namespace sim
