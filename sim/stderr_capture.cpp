/*
 * Swaps the standard error descriptor for a temporary file, read piece by piece in TakeNew and
 * copied out in the destructor.
 */
#include "sim/stderr_capture.h"

#include <unistd.h>

#include <stdexcept>

namespace sim {

StderrCapture::StderrCapture() {
  std::fflush(stderr);
  file_ = std::tmpfile();
  saved_ = dup(STDERR_FILENO);
  if (!file_ || saved_ < 0 || dup2(fileno(file_), STDERR_FILENO) < 0) {
    throw std::runtime_error("cannot capture standard error");
  }
}

StderrCapture::~StderrCapture() {
  std::fflush(stderr);
  // Put back first, so the copy below reaches the real standard error.
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  std::rewind(file_);
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) {
    if (write(STDERR_FILENO, buffer, count) < 0) break;
  }
  std::fclose(file_);
}

std::string StderrCapture::TakeNew() {
  std::fflush(stderr);
  std::string text;
  if (std::fseek(file_, read_, SEEK_SET) != 0) return text;
  char buffer[4096];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, count);
  read_ += static_cast<long>(text.size());
  // stderr shares this file's offset through dup2; left elsewhere, it would make later output
  // overwrite captured text.
  std::fseek(file_, 0, SEEK_END);
  return text;
}

}  // namespace sim
