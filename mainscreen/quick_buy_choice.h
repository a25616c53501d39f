#pragma once
// The unit the quick-buy button offers: each candidate of the pool row is
// weighed by its price over a fixed weight, and a candidate replaces the offer
// when its ratio is not above that of the candidate before it.

#include <array>
#include <functional>
#include <vector>

namespace game {

// Weights of the five candidates (single-precision values widened).
inline constexpr std::array<double, 5> kQuickBuyWeights = {19.644020080566406, 9.330883979797363, 4.432157516479492,
                                                           2.105268955230713, 1.0};

// The zero-based unit index offered among `coinsBuy` (1-based unit levels),
// priced by `price` (by unit index). Throws std::out_of_range when the list
// is empty or longer than the weights.
int ChooseQuickBuyUnit(const std::vector<int>& coinsBuy, const std::function<double(int)>& price,
                       const std::array<double, 5>& weights = kQuickBuyWeights);

}  // namespace game
