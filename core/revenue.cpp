/*
 * Sums the parsed unit profits in double precision, then scales the sum by a single-precision
 * factor taken from one card row; the hourly reward is such a rate times 3600.
 */
#include "core/revenue.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/number_text.h"

namespace game {

double FreshRevenue(std::span<const std::string_view> unitProfitTexts, int card1Level,
                    std::span<const std::string_view> incomeCardDiscountTexts) {
  double sum = 0.0;
  for (std::string_view profit : unitProfitTexts) sum += ParseDouble(profit);
  if (card1Level == 0) return sum;

  const auto rowCount = static_cast<long long>(incomeCardDiscountTexts.size());
  // Level 7 with 5 rows becomes 5 and reads index 4; a negative level or an empty table ends up
  // below 1.
  const long long level = std::min<long long>(card1Level, rowCount);
  if (level < 1) {
    throw std::out_of_range("income card level " + std::to_string(card1Level) + " with " + std::to_string(rowCount) +
                            " card rows");
  }
  const float percent = ParseFloat(incomeCardDiscountTexts[static_cast<std::size_t>(level - 1)]);
  // The boost factor is a single-precision value: 0.01f is 0.009999999776...
  const float share = percent * 0.01f;
  // A discount text of "50" gives a factor of 1.5.
  const float factor = 1.0f + share;
  return sum * static_cast<double>(factor);
}

double OneHourGoldCoins(double revenuePerSecond) { return revenuePerSecond * 3600; }

}  // namespace game
