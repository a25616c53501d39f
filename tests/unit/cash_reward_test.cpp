/*
 * Checks how TryGetMoney turns a balance into a reward, using a draw function the tests control
 * instead of a random one. ForcedDraw hands out that function and keeps the interval it was asked
 * for, so the tests can compare both the chosen row and the resulting value. Together they cover a
 * fixed amount below 1, one rounded draw from there up to 19.5, and a refusal from 19.5 on.
 */
#include "core/cash_reward.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace game {
namespace {

float Below(float bound) { return std::nextafter(bound, 0.0f); }

// Records the interval asked for and answers with a forced value.
struct ForcedDraw {
  float answer = 0.0f;
  int calls = 0;
  float min = 0.0f;
  float max = 0.0f;

  // The returned function writes through this, so the ForcedDraw must outlive it.
  FloatRangeDraw Function() {
    return [this](float low, float high) {
      ++calls;
      min = low;
      max = high;
      return answer;
    };
  }
};

struct LadderCase {
  float balance;
  float min;
  float max;
};

TEST(TryGetMoney, DrawsFromTheRowOfTheBalance) {
  const std::vector<LadderCase> cases = {
      {1.0f, 0.5f, 0.6f},    {Below(3.0f), 0.5f, 0.6f},    {3.0f, 0.3f, 0.4f},    {Below(4.0f), 0.3f, 0.4f},
      {4.0f, 0.2f, 0.3f},    {Below(5.0f), 0.2f, 0.3f},    {5.0f, 0.15f, 0.2f},   {Below(8.0f), 0.15f, 0.2f},
      {8.0f, 0.1f, 0.15f},   {Below(10.0f), 0.1f, 0.15f},  {10.0f, 0.03f, 0.05f}, {Below(12.0f), 0.03f, 0.05f},
      {12.0f, 0.03f, 0.05f}, {Below(14.0f), 0.03f, 0.05f}, {14.0f, 0.02f, 0.04f}, {Below(16.0f), 0.02f, 0.04f},
      {16.0f, 0.01f, 0.03f}, {Below(18.0f), 0.01f, 0.03f}, {18.0f, 0.01f, 0.02f}, {Below(19.5f), 0.01f, 0.02f},
  };
  for (const LadderCase& c : cases) {
    ForcedDraw draw;
    draw.answer = c.max;  // the draw includes its upper end
    float value = -1.0f;
    EXPECT_TRUE(TryGetMoney(c.balance, draw.Function(), value)) << "balance " << c.balance;
    EXPECT_EQ(draw.calls, 1) << "balance " << c.balance;
    EXPECT_EQ(draw.min, c.min) << "balance " << c.balance;
    EXPECT_EQ(draw.max, c.max) << "balance " << c.balance;
    EXPECT_EQ(value, c.max) << "balance " << c.balance;
  }
}

TEST(TryGetMoney, BelowOneYuanPaysFixedAmountWithoutDrawing) {
  for (const float balance : {0.5f, 0.0f, Below(1.0f), -3.0f}) {
    ForcedDraw draw;
    float value = 0.0f;
    EXPECT_TRUE(TryGetMoney(balance, draw.Function(), value)) << "balance " << balance;
    EXPECT_EQ(value, 1.02f) << "balance " << balance;
    EXPECT_EQ(draw.calls, 0) << "balance " << balance;
  }
}

TEST(TryGetMoney, ClosedLadderYieldsFalseAndZero) {
  // NaN compares false with every bound, so it must end in the refusal as well.
  for (const float balance : {19.5f, 20.0f, 1000.0f, std::numeric_limits<float>::quiet_NaN()}) {
    ForcedDraw draw;
    draw.answer = 0.5f;
    float value = 7.0f;
    EXPECT_FALSE(TryGetMoney(balance, draw.Function(), value)) << "balance " << balance;
    EXPECT_EQ(value, 0.0f) << "balance " << balance;
    EXPECT_EQ(draw.calls, 0) << "balance " << balance;
  }
}

struct RoundingCase {
  float drawn;
  float expected;
};

TEST(TryGetMoney, RoundsTheDrawToCentsWithTiesToEven) {
  // 0.015f times 100 in float arithmetic would become exactly 1.5 and round to 2 cents, so the
  // expected 0.01 needs a wider type.
  const std::vector<RoundingCase> cases = {
      {0.5349f, 0.53f}, {0.535f, 0.54f},  // 0.535f lies just above 0.535
      {0.125f, 0.12f},                    // exact half: to the even cent
      {0.375f, 0.38f},                    // exact half: to the even cent
      {0.015f, 0.01f},                    // 0.015f lies just below 0.015
      {0.5f, 0.5f},
  };
  for (const RoundingCase& c : cases) {
    ForcedDraw draw;
    draw.answer = c.drawn;
    float value = 0.0f;
    ASSERT_TRUE(TryGetMoney(5.0f, draw.Function(), value));
    EXPECT_EQ(value, c.expected) << "drawn " << c.drawn;
  }
}

}  // namespace
}  // namespace game
