#pragma once
// Standard error of the process led into a temporary file while the object
// lives, so that a failure the runtime reports there ("error: <where>: <what>")
// is seen by the simulation instead of scrolling past. What was captured is
// copied to the real standard error when the capture ends.

#include <cstdio>
#include <string>

namespace sim {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // What was written since the last call.
  std::string TakeNew();

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
  long read_ = 0;
};

}  // namespace sim
