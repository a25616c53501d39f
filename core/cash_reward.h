#pragma once
// The ladder of small cash (yuan) rewards: the closer the balance gets to the
// cash-out threshold, the smaller the reward, until the ladder closes.

#include <functional>

namespace game {

// A uniformly distributed float between min and max, both ends included
// (the runtime's Random.Range over floats).
using FloatRangeDraw = std::function<float(float min, float max)>;

// Balance from which the ladder is closed.
inline constexpr float kCashLadderClosedFrom = 19.5f;

// Picks the reward for a cash balance `cashBalance` (yuan) and writes it,
// rounded to two decimals with ties to even, into `value`; returns true.
// Once the balance reaches the closing threshold (or is not a number) it
// writes 0 and returns false. The balance itself is not changed.
//
// Both forms of the manager's operation are this one: the plain form passes
// its `AddNum` as `value`, the other form the caller's variable.
bool TryGetMoney(float cashBalance, const FloatRangeDraw& draw, float& value);

// `amount` rounded to two decimals, ties to even, back in single precision.
float RoundCashToCents(float amount);

}  // namespace game
