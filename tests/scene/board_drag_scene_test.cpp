// Slots, moves, swaps, merges and sales on the real board, driven by drags
// through the pointer event system.

#include "board_scene_fixture.h"

#include "board/board_numbers.h"

namespace game {
namespace {

TEST_F(BoardScene, AFreshBoardHasOneLevelOneUnitOnSlotNineAndFortyMultipliers) {
  LoadBoard();
  ASSERT_EQ(Save().PlantList->size(), 20u);
  // Id 0 is a real unit, so an empty slot has to be nullopt and not zero.
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(SavedId(slot), slot == 9 ? std::optional<int>(0) : std::nullopt);
  ASSERT_EQ(Save().BeiList->size(), 40u);
  for (double multiplier : *Save().BeiList) EXPECT_EQ(multiplier, 1.0);
  ASSERT_EQ(UnitCount(), 1u);
  Draggable* unit = UnitOn(9);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->GetNode()->name, "0");
  EXPECT_EQ(unit->GetNode()->tag, "Draggable");
  // The node is named after the id, which counts from 0, while the label shows the level, which is
  // the id plus one.
  EXPECT_EQ(unit->levelText->GetText(), "1");
  EXPECT_EQ(unit->GetNode()->WorldPosition(), Slot(9)->GetNode()->WorldPosition());
  EXPECT_TRUE(Slot(9)->isOccupied);
  // A locked slot shows its padlock and level.
  EXPECT_TRUE(Slot(0)->isLocked);
  EXPECT_TRUE(Slot(0)->Lock->ActiveSelf());
  EXPECT_FALSE(Slot(0)->UnlockedBG->ActiveSelf());
  EXPECT_EQ(Slot(0)->text_UnlockLv->GetText(), "Lv17");
  EXPECT_EQ(Slot(0)->GetNode()->tag, "Space");
}

// The board is loaded once. Each case then raises the player level in the save and broadcasts
// AddSpace, which makes the slots look at the level again without a reload. The lists are compared
// as vectors, so GetUnoccupied must also keep ascending slot order.
TEST_F(BoardScene, FreeSlotsFollowThePlayerLevelAndAddSpaceOpensMore) {
  struct Case {
    int level;
    std::vector<int> free;
  };
  const std::vector<Case> cases{
      {1, {9, 10, 13, 14}},
      {2, {6, 9, 10, 13, 14}},
      {5, {4, 5, 6, 8, 9, 10, 13, 14}},
      {6, {4, 5, 6, 8, 9, 10, 12, 13, 14}},
      {17, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
  };
  // Without this the starting unit would occupy slot 9 and the slot would be missing from each
  // list.
  EmptyBoard();
  Save().PlayerLevel = 1;
  LoadBoard();
  for (const Case& each : cases) {
    Save().PlayerLevel = each.level;
    ComEventCenter::Broadcast<ComEventTypeEnum::AddSpace>();
    std::vector<int> free;
    for (DroppableSpace* space : spaces->GetUnoccupied()) free.push_back(space->Index());
    EXPECT_EQ(free, each.free) << "player level " << each.level;
  }
}

TEST_F(BoardScene, DroppingOnAFreeSlotMovesTheUnitAndItsSaveEntry) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  LoadBoard();
  driver.Drag(SlotPath(9), SlotPath(10));
  EXPECT_EQ(SavedId(10), 0);
  EXPECT_EQ(SavedId(9), std::nullopt);
  EXPECT_FALSE(Slot(9)->isOccupied);
  EXPECT_TRUE(Slot(10)->isOccupied);
  ASSERT_NE(UnitOn(10), nullptr);
  EXPECT_EQ(UnitOn(10)->GetNode()->WorldPosition(), Slot(10)->GetNode()->WorldPosition());
  // The image that follows the pointer during a drag must be hidden again after the drop.
  EXPECT_FALSE(bows->Image_Drag->GetNode()->ActiveSelf());
}

TEST_F(BoardScene, DroppingOnALockedSlotLeavesTheUnitWhereItWas) {
  LoadBoard();
  driver.Drag(SlotPath(9), SlotPath(5));
  EXPECT_EQ(SavedId(9), 0);
  EXPECT_EQ(SavedId(5), std::nullopt);
  ASSERT_NE(UnitOn(9), nullptr);
  EXPECT_EQ(UnitOn(9)->GetNode()->WorldPosition(), Slot(9)->GetNode()->WorldPosition());
}

TEST_F(BoardScene, UnitsOfDifferentLevelsSwapAndBothSaveEntriesFollow) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  EmptyBoard();
  PutUnit(9, 0);
  PutUnit(10, 3);
  LoadBoard();
  // The pointers are taken before the drag so that the checks below can tell a swap of the same
  // two objects from units built anew.
  Draggable* low = UnitOn(9);
  Draggable* high = UnitOn(10);
  driver.Drag(SlotPath(9), SlotPath(10));
  EXPECT_EQ(SavedId(9), 3);
  EXPECT_EQ(SavedId(10), 0);
  EXPECT_EQ(UnitOn(10), low);
  EXPECT_EQ(UnitOn(9), high);
  EXPECT_EQ(high->GetNode()->WorldPosition(), Slot(9)->GetNode()->WorldPosition());
  EXPECT_TRUE(Slot(9)->isOccupied && Slot(10)->isOccupied);
}

// The merge runs in stages after the drop: input is locked at once, the save and the new unit
// change at 0.3 s, the experience arrives by 1.15 s, and by 2.35 s the two old units are gone.
TEST_F(BoardScene, EqualUnitsMergeAfterThreeTenthsAndTheOldOnesGoTwoSecondsLater) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  EmptyBoard();
  PutUnit(9, 0);
  PutUnit(10, 0);
  LoadBoard();
  const int expBefore = Save().PlayerExp;
  // The experience comes from the row of the merged units' id, here 0, and not from the row of the
  // unit they make.
  const int mergeExp = BoardTableInt(GameManager::Instance()->gunPropertyDatas[0].mergeExp, "mergeExp");
  driver.Drag(SlotPath(9), SlotPath(10));
  EXPECT_FALSE(GameManager::Instance()->isCanClick);
  // Until the 0.3 s are over the target slot still holds its old id in the save.
  EXPECT_EQ(SavedId(10), 0);
  Seconds(0.3);
  EXPECT_EQ(SavedId(10), 1);
  EXPECT_EQ(SavedId(9), std::nullopt);
  EXPECT_FALSE(Slot(9)->isOccupied);
  // The new unit has id 1, which is level 2, so the highest level reached rises with it.
  EXPECT_EQ(Save().MaxGunLevel, 2);
  EXPECT_TRUE(GameManager::Instance()->isCanClick);
  // UnitOn searches from the newest unit back and skips those marked isLevelUp, so it finds the
  // merged unit and not the old ones still there.
  ASSERT_NE(UnitOn(10), nullptr);
  EXPECT_EQ(UnitOn(10)->GetNode()->name, "1");
  EXPECT_EQ(UnitCount(), 3u);  // the two old ones linger
  EXPECT_EQ(Save().PlayerExp, expBefore);
  Seconds(0.85);
  EXPECT_EQ(Save().PlayerExp, expBefore + mergeExp);
  Seconds(1.2);
  ASSERT_EQ(UnitCount(), 1u);
  EXPECT_EQ(bows->Units()[0]->GetNode()->name, "1");
}

TEST_F(BoardScene, TopLevelUnitsRefuseToMerge) {
  EmptyBoard();
  // Id 39 is level 40, the last of the forty, so there is no next unit to make.
  PutUnit(9, 39);
  PutUnit(10, 39);
  Save().MaxGunLevel = 40;
  LoadBoard();
  driver.Drag(SlotPath(9), SlotPath(10));
  // Longer than a whole merge with its clean-up, which takes a little over two seconds.
  Seconds(2.5);
  EXPECT_EQ(SavedId(9), 39);
  EXPECT_EQ(SavedId(10), 39);
  EXPECT_EQ(UnitCount(), 2u);
  EXPECT_EQ(Save().MaxGunLevel, 40);
  EXPECT_TRUE(GameManager::Instance()->isCanClick);
}

TEST_F(BoardScene, TwoUnitsOfIndexThirtyEightMakeTheTopLevel) {
  Save().CombineGuide = true;  // after the merge guide, whose overlay would take the drag
  EmptyBoard();
  PutUnit(9, 38);
  PutUnit(10, 38);
  Save().MaxGunLevel = 39;
  LoadBoard();
  driver.Drag(SlotPath(9), SlotPath(10));
  // Just past the 0.3 s at which a merge takes effect: 38 and 38 give 39, and MaxGunLevel goes
  // from 39 to 40.
  Seconds(0.35);
  EXPECT_EQ(SavedId(10), 39);
  EXPECT_EQ(Save().MaxGunLevel, 40);
  EXPECT_EQ(panels.size(), 1u);  // the new level's window
}

// The multiplier of id 3 is set to 7.5 so that its use would show: the sale must pay 0.5 times
// planePrice, where a multiplied price would pay 3.75 times.
TEST_F(BoardScene, SellingPaysHalfTheBasePriceWhateverTheMultiplier) {
  EmptyBoard();
  PutUnit(9, 3, 30);  // the coins it holds are not paid
  Save().CombineGuide = true;
  Save().BeiList = std::vector<double>(40, 1.0);
  (*Save().BeiList)[3] = 7.5;
  LoadBoard();
  const double before = Save().CoinsNum;
  const double price = GameManager::GetDouble(GameManager::Instance()->gunPropertyDatas[3].planePrice);
  driver.Drag(SlotPath(9), "Canvas/RecycleButton");
  EXPECT_DOUBLE_EQ(Save().CoinsNum - before, price * 0.5);
  EXPECT_EQ(SavedId(9), std::nullopt);
  EXPECT_FALSE(Slot(9)->isOccupied);
  EXPECT_EQ(UnitCount(), 0u);
}

// CombineGuide stays unset here. With the overlay hidden the drag reaches the board itself, so it
// is the board's own rule that refuses the sale.
TEST_F(BoardScene, NoSaleWhileTheMergeGuideIsUnfinished) {
  LoadBoard();
  HideMergeGuideOverlay();
  driver.Drag(SlotPath(9), "Canvas/RecycleButton");
  EXPECT_EQ(SavedId(9), 0);
  EXPECT_EQ(UnitCount(), 1u);
}

TEST_F(BoardScene, DragsAreIgnoredInTheFirstTutorialStep) {
  Save().NowStep = 1;
  LoadBoard();
  HideMergeGuideOverlay();
  // Slot 10 is unlocked and empty, so the refusal does not come from the target.
  driver.Drag(SlotPath(9), SlotPath(10));
  EXPECT_EQ(SavedId(9), 0);
  EXPECT_EQ(SavedId(10), std::nullopt);
}

}  // namespace
}  // namespace game
