#pragma once
// What a reward bubble pays.

#include <cstdint>

namespace game {

enum class eBubbleType : int32_t { Coin = 0, Diamond = 1, Money = 2 };

}  // namespace game
