// Income of the units: accrual, the restore after an absence and collection
// with the hand.

#include "board_scene_fixture.h"

namespace game {
namespace {

TEST_F(BoardScene, AUnitAccruesOneSecondPerSecondUpToItsCap) {
  LoadBoard();  // the fresh unit: level 1, cap of 60 s
  Draggable* unit = UnitOn(9);
  ASSERT_NE(unit, nullptr);
  EXPECT_NEAR(unit->_TotalSavedTime, 0, 0.1);
  EXPECT_TRUE(unit->IsAccruing());
  Seconds(10.02);
  EXPECT_NEAR(unit->_TotalSavedTime, 10, 0.1);
  EXPECT_TRUE(unit->CoinGet->ActiveSelf());
  Seconds(60);
  EXPECT_DOUBLE_EQ(unit->_TotalSavedTime, unit->_SavedTimeLimit);
  EXPECT_FALSE(unit->IsAccruing());
}

TEST_F(BoardScene, TenHoursAwayAreHeldWholeAndAccrualWaitsForThePayOut) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  EmptyBoard();
  PutUnit(9, 0, 10 * 3600);
  LoadBoard();
  Draggable* unit = UnitOn(9);
  ASSERT_NE(unit, nullptr);
  EXPECT_DOUBLE_EQ(unit->_TotalSavedTime, 36000);
  EXPECT_FALSE(unit->IsAccruing());
  Seconds(3);
  EXPECT_DOUBLE_EQ(unit->_TotalSavedTime, 36000);

  const double before = Save().CoinsNum;
  driver.Drag("Canvas/DragHand", SlotPath(9));
  EXPECT_DOUBLE_EQ(Save().CoinsNum - before, 5.0 * 36000);
  EXPECT_EQ(unit->_TotalSavedTime, 0);
  EXPECT_TRUE(unit->IsAccruing());
  EXPECT_EQ(Save().PlantList->at(9)->ActivateTime, platform::DateTime::Now());
  EXPECT_FALSE(GameManager::Instance()->IsPickingUp);
}

TEST_F(BoardScene, TheHandCollectsOnlyFromOneSecondHeld) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  struct Case {
    double held;
    bool paid;
  };
  for (const Case& each : {Case{0.5, false}, Case{1.0, true}}) {
    SCOPED_TRACE(each.held);
    EmptyBoard();
    PutUnit(9, 0, each.held);
    LoadBoard();
    const double before = Save().CoinsNum;
    // Straight away, before the first tick adds a second.
    driver.Drag("Canvas/DragHand", SlotPath(9), 2);
    EXPECT_EQ(Save().CoinsNum > before, each.paid);
  }
}

TEST_F(BoardScene, TheTickCoinTurnsHalfRoundAboutItsUpright) {
  LoadBoard();
  Draggable* unit = UnitOn(9);
  ASSERT_NE(unit, nullptr);
  ASSERT_TRUE(unit->CoinFly);
  platform::Node* coin = unit->CoinFly.Get();
  Seconds(1.0);  // the first tick has just started
  Seconds(0.1);
  const float early = coin->rect.localScale.x;
  Seconds(0.3);  // the 0.3 s turn is over: seen from behind
  EXPECT_GT(early, 0.0f);
  EXPECT_NEAR(coin->rect.localScale.x, -coin->rect.localScale.y, 1e-3);
  EXPECT_NEAR(coin->rect.localScale.y, 1.0f, 1e-3);
}

}  // namespace
}  // namespace game
