/*
 * Checks the income arithmetic. Profit texts are parsed and summed, a card level picks one
 * percentage from a list of texts, and the sum is raised by it; an hour of income is the given
 * rate times 3600. A table of cases pins the values, compared exactly, and a second test pins the
 * inputs that throw.
 */
#include "core/revenue.h"

#include <stdexcept>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"

namespace game {
namespace {

using Texts = std::vector<std::string_view>;

// card1Level counts from 1 into discounts; 0 means no card, so the plain sum is expected.
struct RevenueCase {
  Texts profits;
  int card1Level;
  Texts discounts;
  double expected;
};

TEST(FreshRevenue, SumsTheBoardAndAppliesTheIncomeCard) {
  const Texts cards = {"5", "10", "20"};
  const std::vector<RevenueCase> cases = {
      {{}, 0, {}, 0.0},
      {{"1.5", "2", "0.25"}, 0, cards, 3.75},
      // The factor 1 + d * 0.01 is single precision: 1.05f, not 1.05.
      {{"60", "40"}, 1, cards, 104.99999523162842},
      {{"60", "40"}, 2, cards, 110.00000238418579},
      {{"60", "40"}, 3, cards, 120.00000476837158},
      // A level beyond the rows keeps the last row.
      {{"60", "40"}, 7, cards, 120.00000476837158},
      {{"100"}, 1, {"12.5"}, 112.5},
      {{}, 2, cards, 0.0},
  };
  for (const RevenueCase& c : cases) {
    EXPECT_EQ(FreshRevenue(c.profits, c.card1Level, c.discounts), c.expected) << "card level " << c.card1Level;
  }
}

TEST(FreshRevenue, FailsOnMalformedTextsAndImpossibleLevels) {
  const Texts cards = {"5"};
  EXPECT_THROW(FreshRevenue(Texts{"1.5K"}, 0, cards), platform::ProgrammingError);
  EXPECT_THROW(FreshRevenue(Texts{"1"}, 1, Texts{"5%"}), platform::ProgrammingError);
  // A level past the end falls back to the last row, but an empty list has none.
  EXPECT_THROW(FreshRevenue(Texts{"1"}, 1, Texts{}), std::out_of_range);
  EXPECT_THROW(FreshRevenue(Texts{"1"}, -1, cards), std::out_of_range);
}

TEST(OneHourGoldCoins, IsAnHourOfRevenue) {
  EXPECT_EQ(OneHourGoldCoins(0.0), 0.0);
  EXPECT_EQ(OneHourGoldCoins(1.0), 3600.0);
  EXPECT_DOUBLE_EQ(OneHourGoldCoins(85.12), 306432.0);
}

}  // namespace
}  // namespace game
