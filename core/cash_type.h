#pragma once
// The occasion a pending cash reward belongs to; the cash panel reads it to
// know what it is paying for.

#include <cstdint>

namespace game {

enum class eCashType : std::int32_t {
  PassLv = 0,
  NewGun = 1,
  PlayerLvup = 2,
  DropBox = 3,
};

}  // namespace game
