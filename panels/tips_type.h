#pragma once
// The kinds of floating tip and the language key each one shows.

#include <string>

namespace game {

enum class TipsType {
  NoCoins = 0,
  NoDiamond = 1,
  NoSpace = 2,
  NotLoadAD = 3,
  CheckNetwork = 4,
};

// The language key of the tip; "" for a value outside the enumeration.
std::string GetTipsString(TipsType type);

}  // namespace game
