#pragma once
// The board's coin revenue per second and the rewards measured in it.

#include <span>
#include <string_view>

namespace game {

// Revenue per second of the board.
// `unitProfitTexts`: the `profitPerSecond` text of the unit table row of each
// unit on the board (one entry per non-empty slot).
// `card1Level`: the income card's level, 0 when none was bought.
// `incomeCardDiscountTexts`: the `discount` texts of the income card rows, in
// table order. A level beyond the last row uses the last row.
// Malformed texts throw platform::ProgrammingError; a card level below 0, or
// above 0 with no card rows, throws std::out_of_range.
double FreshRevenue(std::span<const std::string_view> unitProfitTexts, int card1Level,
                    std::span<const std::string_view> incomeCardDiscountTexts);

// Coins of the one-hour-of-gold video reward: an hour of revenue, as the
// not-enough-coins card shows it.
double OneHourGoldCoins(double revenuePerSecond);

}  // namespace game
