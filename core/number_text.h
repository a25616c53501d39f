#pragma once
// Numbers written as table texts ("1.5", "-3", "2e6").
//
// The whole text must be the number: no surrounding spaces, no leading '+',
// no thousands separators, no "inf" or "nan". Anything else is a malformed
// table text and throws platform::ProgrammingError naming the text.

#include <cstdint>
#include <string_view>

namespace game {

double ParseDouble(std::string_view text);

// Rounded once, straight from the decimal text to single precision.
float ParseFloat(std::string_view text);

std::int32_t ParseInt32(std::string_view text);

}  // namespace game
