/*
 * Picks a unit from a pool row in one pass over price-to-weight ratios, after checking that each
 * candidate has a weight.
 */
#include "mainscreen/quick_buy_choice.h"

#include <stdexcept>
#include <string>

namespace game {

int ChooseQuickBuyUnit(const std::vector<int>& coinsBuy, const std::function<double(int)>& price,
                       const std::array<double, 5>& weights) {
  if (coinsBuy.empty()) throw std::out_of_range("quick-buy pool row has no candidates");
  if (coinsBuy.size() > weights.size()) {
    throw std::out_of_range("quick-buy pool row has " + std::to_string(coinsBuy.size()) + " candidates, at most " +
                            std::to_string(weights.size()) + " are weighed");
  }
  // Levels count from 1 and price indices from 0, hence the - 1.
  auto ratio = [&](size_t i) { return price(coinsBuy[i] - 1) / weights[i]; };
  int chosen = coinsBuy[0] - 1;
  // Each candidate is compared with its neighbour, not with the current choice.
  for (size_t i = 1; i < coinsBuy.size(); ++i) {
    // A tie goes to the later candidate; ratios 5, 3, 4 choose the second.
    if (ratio(i) <= ratio(i - 1)) chosen = coinsBuy[i] - 1;
  }
  return chosen;
}

}  // namespace game
