#include "core/cash_reward.h"

#include <array>
#include <cmath>

namespace game {
namespace {

struct CashRow {
  float below;  // the row holds balances strictly below this bound
  float min;
  float max;
};

constexpr std::array<CashRow, 10> kCashLadder{{
    {3.0f, 0.5f, 0.6f},
    {4.0f, 0.3f, 0.4f},
    {5.0f, 0.2f, 0.3f},
    {8.0f, 0.15f, 0.2f},
    {10.0f, 0.1f, 0.15f},
    {12.0f, 0.03f, 0.05f},
    {14.0f, 0.03f, 0.05f},
    {16.0f, 0.02f, 0.04f},
    {18.0f, 0.01f, 0.03f},
    {kCashLadderClosedFrom, 0.01f, 0.02f},
}};

// A balance below one yuan always gets this much, with no draw.
constexpr float kFirstYuanReward = 1.02f;

double RoundHalfToEven(double value) {
  const double nearest = std::round(value);  // halves go away from zero here
  if (std::fabs(nearest - value) == 0.5) return 2.0 * std::round(value / 2.0);
  return nearest;
}

}  // namespace

float RoundCashToCents(float amount) {
  // The float times 100 is exact in double, so only true halves are ties.
  return static_cast<float>(RoundHalfToEven(static_cast<double>(amount) * 100.0) / 100.0);
}

bool TryGetMoney(float cashBalance, const FloatRangeDraw& draw, float& value) {
  value = 0.0f;
  if (std::isnan(cashBalance) || cashBalance >= kCashLadderClosedFrom) return false;
  float amount = kFirstYuanReward;
  if (cashBalance >= 1.0f) {
    for (const CashRow& row : kCashLadder) {
      if (cashBalance < row.below) {
        amount = draw(row.min, row.max);
        break;
      }
    }
  }
  value = RoundCashToCents(amount);
  return true;
}

}  // namespace game
