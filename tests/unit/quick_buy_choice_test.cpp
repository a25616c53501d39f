// The quick-buy offer and the fixed-format labels of the main screen.

#include "mainscreen/quick_buy_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "mainscreen/main_screen_texts.h"

namespace game {
namespace {

TEST(QuickBuyChoice, ComparesEachCandidateWithItsNeighbourAndGivesTiesToTheLater) {
  struct Case {
    const char* name;
    std::vector<int> levels;
    std::map<int, double> prices;  // by unit index
    int expected;
  };
  const Case cases[] = {
      {"one candidate", {3}, {{2, 1e9}}, 2},
      // ratios 100/19.64 = 5.09, 40/9.33 = 4.29: the cheaper ratio wins
      {"later cheaper", {4, 3}, {{3, 100}, {2, 40}}, 2},
      {"later dearer", {4, 3}, {{3, 100}, {2, 60}}, 3},
      // equal ratios: the later position
      {"tie", {2, 1}, {{1, 19.644020080566406}, {0, 9.330883979797363}}, 0},
      // position 2 is compared with position 1, not with the current choice
      {"neighbour only", {5, 4, 3}, {{4, 19.644020080566406}, {3, 100}, {2, 40}}, 2},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(ChooseQuickBuyUnit(each.levels, [&](int unit) { return each.prices.at(unit); }), each.expected);
  }
}

TEST(QuickBuyChoice, RejectsEmptyAndOverlongRows) {
  auto price = [](int) { return 1.0; };
  EXPECT_THROW(ChooseQuickBuyUnit({}, price), std::out_of_range);
  EXPECT_THROW(ChooseQuickBuyUnit({1, 2, 3, 4, 5, 6}, price), std::out_of_range);
}

TEST(MainScreenTexts, SpeedCountdownAndCashBalance) {
  EXPECT_EQ(SpeedCountdownLabel(125.9f), "02:05");
  EXPECT_EQ(SpeedCountdownLabel(0.5f), "00:00");
  EXPECT_EQ(SpeedCountdownLabel(3600), "60:00");
  EXPECT_EQ(CashBalanceLabel(0.3f), "￥0.3");
  EXPECT_EQ(CashBalanceLabel(12.35f), "￥12.35");
  EXPECT_EQ(CashBalanceLabel(0), "￥0");
  EXPECT_EQ(CashBalanceLabel(1.006f), "￥1.01");
}

TEST(MainScreenTexts, CashIsAddedOnlyWhileTheBalanceStaysBelowNineteenAndAHalf) {
  EXPECT_FALSE(CanAddCash(19.49f, 0.02f));
  EXPECT_TRUE(CanAddCash(19.49f, 0.005f));
  EXPECT_FALSE(CanAddCash(19.0f, 0.5f));
}

}  // namespace
}  // namespace game
