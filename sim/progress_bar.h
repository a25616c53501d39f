#pragma once
// The progress of a long run on a terminal, redrawn in place: virtual days
// done of the span, the speed (virtual time over wall time) and the wall
// time left. It appears only once the run has taken a couple of seconds.

#include <chrono>
#include <cstdio>

namespace sim {

class ProgressBar {
 public:
  ProgressBar(std::FILE* terminal, double spanSeconds);
  void Show(double virtualSeconds);
  // Clears the line so the summary starts on a clean one.
  void Finish();

 private:
  std::FILE* terminal_;
  double span_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastDrawn_{};
  bool drawn_ = false;
};

}  // namespace sim
