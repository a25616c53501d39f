#pragma once
// The kinds of floating tip and the language key each one shows.

#include <array>
#include <string>
#include <string_view>

#include "platform/runtime/enum_list.h"

namespace game {

// X(member, value, language key)
#define TARNVALE_TIPS_TYPES(X)          \
  X(NoCoins, 0, "Not enough coin")      \
  X(NoDiamond, 1, "Not enough diamond") \
  X(NoSpace, 2, "Not enough place")     \
  X(NotLoadAD, 3, "NoAd")               \
  X(CheckNetwork, 4, "CheckNetwork")    \
  X(NameEmpty, 5, "NameEmpty")          \
  X(NameTooLong, 6, "NameTooLong")

#define TARNVALE_TIPS_MEMBER(name, value, key) name = value,
#define TARNVALE_TIPS_VALUE(name, value, key) value,
#define TARNVALE_TIPS_KEY(name, value, key) std::string_view{key},

enum class TipsType { TARNVALE_TIPS_TYPES(TARNVALE_TIPS_MEMBER) };

inline constexpr std::array kTipsTypeKeys = {TARNVALE_TIPS_TYPES(TARNVALE_TIPS_KEY)};
static_assert(platform::RunsFromZero({TARNVALE_TIPS_TYPES(TARNVALE_TIPS_VALUE)}));

// The language key of the tip; "" for a value outside the enumeration.
std::string GetTipsString(TipsType type);

}  // namespace game
