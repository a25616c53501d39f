#pragma once
// Walking UTF-8 text one code point at a time. A malformed byte counts as one
// code point (U+FFFD), so broken text still lays out instead of stopping.

#include <cstddef>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at `position`; moves `position` past it.
char32_t DecodeUtf8(std::string_view text, size_t& position);

// Characters that take a full em and may break a line on either side:
// CJK ideographs, kana, hangul and full-width forms.
bool IsWideCharacter(char32_t code_point);

}  // namespace platform
