#pragma once
// Failures of an operation and where they are caught.
//
// A programming error (a missing key, a malformed table text, an index out of
// range) is thrown as ProgrammingError and stops the operation that met it.
// The runtime catches every exception at its callback boundaries (a component
// call, an event handler, one step of a sequence, a completion callback),
// reports it on standard error even while log output is off, and goes on.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class ProgrammingError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Writes "error: <where>: <what>" to standard error, whatever the log switch says.
void ReportFailure(std::string_view where, std::string_view what);

// Runs one callback; a thrown exception is reported and swallowed.
// `describe_where` makes the text naming the callback, and runs only on
// failure, so hot paths pay nothing for it. Returns false when the callback failed.
template <class DescribeWhere, class Callback>
bool RunGuardedAt(DescribeWhere&& describe_where, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (const std::exception& error) {
    ReportFailure(describe_where(), error.what());
  } catch (...) {
    ReportFailure(describe_where(), "unknown exception");
  }
  return false;
}

template <class Callback>
bool RunGuarded(std::string_view where, Callback&& callback) {
  return RunGuardedAt([where] { return where; }, std::forward<Callback>(callback));
}

}  // namespace platform
