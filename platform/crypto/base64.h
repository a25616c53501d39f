#pragma once
// Standard Base64 (RFC 4648 section 4): alphabet A-Z a-z 0-9 + /, "="
// padding, no line breaks.

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Text that is not canonical Base64.
class Base64Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Base64Encode(std::string_view bytes);

// Strict: the length must be a multiple of 4, only alphabet characters may
// appear, "=" only as one or two final pad characters, and the bits a pad
// leaves unused must be zero. Whitespace is not skipped. Throws Base64Error.
std::string Base64Decode(std::string_view text);

}  // namespace platform
