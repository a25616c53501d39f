#pragma once
// An enumeration declared once as an X-macro list of (name, value) pairs:
//
//   #define SOUND_IDS(X) X(Click, 0) X(Drop, 1)
//   enum class Sound : int { SOUND_IDS(PLATFORM_ENUM_MEMBER) };
//   inline constexpr std::array kSoundNames = {SOUND_IDS(PLATFORM_ENUM_NAME)};
//   static_assert(platform::RunsFromZero({SOUND_IDS(PLATFORM_ENUM_VALUE)}));
//
// The enumerators, their name table and its length then come from the one
// list, so the name of value n is always entry n.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#define PLATFORM_ENUM_MEMBER(name, value) name = value,
#define PLATFORM_ENUM_NAME(name, value) std::string_view{#name},
#define PLATFORM_ENUM_VALUE(name, value) value,

namespace platform {

// True when the listed values are 0, 1, 2, … in order, so that a value
// indexes its name.
template <std::size_t N>
constexpr bool RunsFromZero(const int (&values)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i] != static_cast<int>(i)) return false;
  }
  return true;
}

// The name of value `value`, or "" when it is outside the table.
template <std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, long long value) {
  if (value < 0 || value >= static_cast<long long>(N)) return {};
  return names[static_cast<std::size_t>(value)];
}

// The name of value `value`, or its decimal number when it is outside the table.
template <std::size_t N>
std::string EnumNameOrNumber(const std::array<std::string_view, N>& names, long long value) {
  if (value < 0 || value >= static_cast<long long>(N)) return std::to_string(value);
  return std::string(names[static_cast<std::size_t>(value)]);
}

}  // namespace platform
