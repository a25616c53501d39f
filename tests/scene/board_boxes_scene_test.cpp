// Gift boxes: the free-box and big-box timers, boxes opening, surviving a
// quit and expiring.

#include "board_scene_fixture.h"

namespace game {
namespace {

// Tells the kinds of box apart by node name: the timed free box is "Box2", the big one "Box4".
size_t CountNamed(const std::vector<BoxScript*>& boxes, const std::string& name) {
  size_t count = 0;
  for (BoxScript* box : boxes) count += box->GetNode()->name == name ? 1 : 0;
  return count;
}

TEST_F(BoardScene, FreeBoxesFallEveryEightSecondsUpToLevelFourThenEveryTwenty) {
  struct Case {
    int maxGunLevel;
    double seconds;
    size_t boxes;
  };
  for (const Case& each : {Case{4, 7.8, 0}, Case{4, 8.2, 1}, Case{5, 8.2, 0}, Case{5, 19.8, 0}, Case{5, 20.2, 1}}) {
    SCOPED_TRACE(std::to_string(each.maxGunLevel) + " after " + std::to_string(each.seconds));
    EmptyBoard();
    Save().CombineGuide = true;
    Save().MaxGunLevel = each.maxGunLevel;
    LoadBoard();
    Seconds(each.seconds);
    EXPECT_EQ(CountNamed(Boxes(), "Box2"), each.boxes);
  }
}

TEST_F(BoardScene, AFullBoardResetsTheFreeBoxTimerWithoutQueueingABox) {
  EmptyBoard();
  // These are the four slots open at player level 1, so a unit on each leaves no room for a box.
  for (int slot : {9, 10, 13, 14}) PutUnit(slot, 0);
  Save().CombineGuide = true;
  Save().MaxGunLevel = 4;
  LoadBoard();
  Seconds(8.2);
  EXPECT_EQ(controller->freeNum, 0);
  // At about 8.25 s the timer has passed 8 and started over, hence a value below 1.
  EXPECT_LT(controller->FreeGiftTime, 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BoardScene, TheBigBoxWaitsForARewardedVideo) {
  EmptyBoard();
  Save().CombineGuide = true;
  Save().MaxGunLevel = 6;
  // Level 17 opens all twenty slots, so the free boxes that fall during the 61 seconds cannot fill
  // the board.
  Save().PlayerLevel = 17;
  LoadBoard();
  Seconds(61);
  EXPECT_EQ(CountNamed(Boxes(), "Box4"), 0u);
  // The timer holds near its limit while no video is ready, so the box drops within 0.2 s of the
  // answer turning true, not a minute later.
  EXPECT_GT(controller->FreeBigGiftTime, 59);
  videoReady = true;
  Seconds(0.2);
  ASSERT_EQ(CountNamed(Boxes(), "Box4"), 1u);
  for (BoxScript* box : Boxes()) {
    if (box->GetNode()->name == "Box4") {
      EXPECT_TRUE(box->isAdBox);
      // Ids count from 0 and gun levels from 1: with MaxGunLevel 6 the highest id allowed is 5.
      EXPECT_LE(box->getid, Save().MaxGunLevel - 1);
    }
  }
}

TEST_F(BoardScene, AnOrdinaryBoxIgnoresEarlyTapsAndOpensItselfAfterEightSeconds) {
  EmptyBoard();
  LoadBoard();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(5, 2);
  ASSERT_EQ(Boxes().size(), 1u);
  BoxScript* box = Boxes()[0];
  const int slot = box->gettargetSpace->Index();
  // The slot is taken as soon as the box is dropped, while its save entry stays empty until the
  // box opens.
  EXPECT_TRUE(Slot(slot)->isOccupied);
  EXPECT_FALSE(box->isAdBox);
  driver.Frames(1);
  box->Click();  // still falling
  EXPECT_FALSE(box->isClicked);
  Seconds(7.5);
  EXPECT_EQ(SavedId(slot), std::nullopt);
  EXPECT_TRUE(box->canClick);
  Seconds(0.6);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(SavedId(slot), 5);
  ASSERT_NE(UnitOn(slot), nullptr);
  EXPECT_EQ(UnitOn(slot)->GetNode()->name, "5");
}

TEST_F(BoardScene, AnUnopenedBoxSurvivesAQuitAsItsUnit) {
  EmptyBoard();
  LoadBoard();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(7, 3);
  ASSERT_EQ(Boxes().size(), 1u);
  const int slot = Boxes()[0]->gettargetSpace->Index();
  Seconds(2);
  runtime.Shutdown();
  // Reads the stored save back, since Save() shows the state in memory. The slot was noted before
  // the shutdown, while the box could still be asked for it.
  const SaveDataCom saved = SaveManagerCom::LoadSaveData();
  ASSERT_TRUE(saved.PlantList->at(static_cast<size_t>(slot)).has_value());
  EXPECT_EQ(saved.PlantList->at(static_cast<size_t>(slot))->Id, 7);
}

TEST_F(BoardScene, AVideoBoxLeftAloneVanishesAfterFifteenSecondsAndIsNotSaved) {
  EmptyBoard();
  LoadBoard();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(3, 4);
  ASSERT_EQ(Boxes().size(), 1u);
  const int slot = Boxes()[0]->gettargetSpace->Index();
  Seconds(14.8);
  EXPECT_EQ(Boxes().size(), 1u);
  Seconds(0.4);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(Slot(slot)->isOccupied);
  EXPECT_EQ(SavedId(slot), std::nullopt);
}

TEST_F(BoardScene, ATappedVideoBoxGivesCashWhileTheLadderIsOpenElseGoesToTheGiftBoxPanel) {
  struct Case {
    float cash;
    bool ladderOpen;
  };
  for (const Case& each : {Case{0, true}, Case{100, false}}) {
    SCOPED_TRACE(each.cash);
    EmptyBoard();
    Save().RMB_Number = each.cash;
    panels.clear();
    std::vector<int> handed;
    BoardServices::Current().openGiftBoxPanel = [&](int id, DroppableSpace*, BoxScript*) { handed.push_back(id); };
    LoadBoard();
    ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(3, 4);
    const int slot = Boxes()[0]->gettargetSpace->Index();
    // Gives the box time to land, as a tap during the fall is ignored.
    Seconds(0.5);
    Boxes()[0]->Click();
    driver.Frames(1);
    if (each.ladderOpen) {
      EXPECT_EQ(panels, std::vector<std::string>{"GetCashPanel"});
      EXPECT_EQ(GameManager::Instance()->CashRewardType, eCashType::DropBox);
      EXPECT_TRUE(Boxes().empty());
      EXPECT_FALSE(Slot(slot)->isOccupied);
      EXPECT_TRUE(handed.empty());
    } else {
      EXPECT_EQ(handed, std::vector<int>{3});
      // With the 0.5 s above this goes past the 15 s after which an untouched video box vanishes.
      Seconds(16);
      EXPECT_EQ(Boxes().size(), 1u);  // no expiry once handed over
      EXPECT_TRUE(Slot(slot)->isOccupied);
    }
    // The handler holds a reference to handed, which ends with this iteration, so it must be
    // dropped here.
    BoardServices::Current().openGiftBoxPanel = nullptr;
  }
}

TEST_F(BoardScene, WithNoFreeSlotABoxDropOnlyLogs) {
  EmptyBoard();
  for (int slot : {9, 10, 13, 14}) PutUnit(slot, 0);
  LoadBoard();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(2, 2);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace game
