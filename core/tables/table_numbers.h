#pragma once
// Numbers written as table texts: optional surrounding blanks, an optional
// sign, then the number in decimal (floats may carry a fraction and an
// exponent). Anything else, or a value out of range, does not parse.

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

std::optional<std::int32_t> ParseTableInt32(std::string_view text);
std::optional<float> ParseTableFloat(std::string_view text);  // finite values only

}  // namespace game
