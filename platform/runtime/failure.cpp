/*
 * Prints a failure as one flushed line on standard error, bounding each text by its length because
 * a string_view need not be null-terminated.
 */
#include "platform/runtime/failure.h"

#include <cstdio>

namespace platform {

void ReportFailure(std::string_view where, std::string_view what) {
  std::fprintf(stderr, "error: %.*s: %.*s\n", static_cast<int>(where.size()), where.data(),
               static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
}

}  // namespace platform
