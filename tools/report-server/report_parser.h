#pragma once
// Turns a request body into a checked Report, or says why it cannot.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/report-server/report_record.h"

namespace report_server {

// Largest body accepted, in bytes.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

// Deepest nesting of arrays and objects accepted; a record needs 2 plus
// whatever its "custom" object holds. Bounded so that no body can exhaust
// the stack while it is copied or written out.
inline constexpr int kMaxNestingDepth = 32;

// The body is not an acceptable record; what() is the short reason sent back.
class InvalidReport : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The reason given for a body over kMaxBodyBytes.
std::string BodyTooLargeReason();

// Accepts exactly {"event": <NeedSend or one of its variants>} or
// {"stage": <Stage>}: every member present with its JSON type, integers in
// range, no unknown or repeated member. Throws InvalidReport otherwise.
Report ParseReport(std::string body);

}  // namespace report_server
