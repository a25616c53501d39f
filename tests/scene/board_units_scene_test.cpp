// The unit manager: quick-buy placement with the free level-up offer, box
// drops, the merge hint hand and the auto-merge step.

#include "board_scene_fixture.h"

#include "platform/runtime/random.h"
#include "support/scripted_random_source.h"

namespace game {
namespace {

int TopCoinLevel(const BowsManager& bows, int maxGunLevel) {
  return bows.quickBuyPool.quickBuyPools.at(static_cast<size_t>(maxGunLevel - 1)).coinsBuy.at(0);
}

TEST_F(BoardScene, OnlyAUnitOneToFourLevelsBelowTheTopCoinLevelGetsTheFreeLevelUpOffer) {
  EmptyBoard();
  Save().CombineGuide = true;
  Save().MaxGunLevel = 20;
  videoReady = true;
  LoadBoard();
  const int top = TopCoinLevel(*bows, 20);
  ASSERT_GE(top, 5);
  struct Case {
    int index;
    bool offered;
  };
  for (const Case& each : {Case{top - 1, true}, Case{top - 4, true}, Case{top, false}, Case{top - 5, false}}) {
    SCOPED_TRACE(each.index);
    panels.clear();
    controller->RightId = 0;
    const size_t unitsBefore = UnitCount();
    // The slot draw, then (only for an offer) the chance draw: 0 always wins.
    platform::ScriptedRandomSource draws{0.0, 0.0};
    platform::ScopedRandomSource scoped(draws);
    bows->AddBow(each.index, true);
    if (each.offered) {
      EXPECT_EQ(panels, std::vector<std::string>{"LevelUpPanel"});
      EXPECT_EQ(controller->LeftId, each.index);
      EXPECT_GT(controller->RightId, each.index);
      ASSERT_TRUE(controller->occuedSpace);
      EXPECT_TRUE(controller->occuedSpace->isOccupied);
      EXPECT_FALSE(controller->isStoreBuy);
      EXPECT_EQ(UnitCount(), unitsBefore);
      EXPECT_EQ(SavedId(controller->occuedSpace->Index()), each.index) << "the bought unit is in the save meanwhile";
    } else {
      EXPECT_TRUE(panels.empty());
      EXPECT_EQ(draws.Drawn(), 1u);
      EXPECT_EQ(UnitCount(), unitsBefore + 1);
    }
  }
}

// A store box whose unit draws the offer. After the merge guide the panel
// opens, and the unit, no longer in the queue it came from, stays owed in
// the save on the reserved slot; while the guide runs no panel can open, so
// the box drops as usual.
TEST_F(BoardScene, AStoreBoxWithAnOfferWaitsForThePanelOnlyAfterTheMergeGuide) {
  EmptyBoard();
  Save().MaxGunLevel = 20;
  videoReady = true;
  LoadBoard();
  const int top = TopCoinLevel(*bows, 20);
  for (bool guideDone : {false, true}) {
    SCOPED_TRACE(guideDone ? "after the merge guide" : "while the merge guide runs");
    Save().CombineGuide = guideDone;
    panels.clear();
    const size_t boxesBefore = Boxes().size();
    platform::ScriptedRandomSource draws{0.0, 0.0};
    platform::ScopedRandomSource scoped(draws);
    ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(top - 1, 1);
    if (guideDone) {
      EXPECT_EQ(panels, std::vector<std::string>{"LevelUpPanel"});
      ASSERT_TRUE(controller->occuedSpace);
      EXPECT_TRUE(controller->isStoreBuy);
      EXPECT_EQ(Boxes().size(), boxesBefore);
      EXPECT_EQ(SavedId(controller->occuedSpace->Index()), top - 1);
    } else {
      EXPECT_TRUE(panels.empty());
      ASSERT_EQ(Boxes().size(), boxesBefore + 1);
      EXPECT_EQ(Boxes().back()->GetNode()->name, "Box1");
      EXPECT_EQ(Boxes().back()->getid, top - 1);
    }
  }
}

TEST_F(BoardScene, ABoxAndAPurchaseInOneFrameShareTheLastSlotFirstComeFirstServed) {
  EmptyBoard();
  for (int slot : {9, 10, 13}) PutUnit(slot, 0);
  LoadBoard();
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(2, 2);
  bows->AddBow(0, false);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(UnitCount(), 3u);
}

TEST_F(BoardScene, TheHintHandShowsFiveSecondsAfterStartAndPointsFromOneTwinToTheOther) {
  EmptyBoard();
  PutUnit(9, 2);
  PutUnit(13, 5);
  PutUnit(14, 2);
  Save().PlayerLevel = 2;
  LoadBoard();
  platform::Node* hand = bows->handImage->GetNode();
  Seconds(4.8);
  EXPECT_FALSE(hand->ActiveSelf());
  Seconds(0.3);
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_TRUE(bows->isContinue);
  EXPECT_EQ(bows->startPos, Slot(9)->GetNode()->WorldPosition());
  EXPECT_EQ(bows->endPos, Slot(14)->GetNode()->WorldPosition());
  // It keeps repeating the move.
  Seconds(1.5);
  EXPECT_TRUE(platform::Tween::IsTweening(hand));
  // A drag hides it at once.
  ComEventCenter::Broadcast<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(false);
  EXPECT_FALSE(hand->ActiveSelf());
  EXPECT_FALSE(bows->isContinue);
}

TEST_F(BoardScene, TheHintHandNeverPointsAtTopLevelUnits) {
  EmptyBoard();
  PutUnit(9, 39);
  PutUnit(10, 39);
  Save().PlayerLevel = 2;
  LoadBoard();
  Seconds(6);
  EXPECT_FALSE(bows->handImage->GetNode()->ActiveSelf());
}

TEST_F(BoardScene, AutoCompareMergesAPairAndKeepsRepeating) {
  EmptyBoard();
  PutUnit(9, 0);
  PutUnit(10, 0);
  PutUnit(13, 4);
  PutUnit(14, 4);
  Save().MaxGunLevel = 5;
  LoadBoard();
  bows->AutoCompare();
  Seconds(0.35);
  // The later pair wins: the unit on 14 is dropped on the one on 13.
  EXPECT_EQ(SavedId(13), 5);
  EXPECT_EQ(SavedId(14), std::nullopt);
  EXPECT_EQ(SavedId(9), 0);
  // While the merged pair lingers it is found again and refused.
  Seconds(1.5);
  EXPECT_EQ(SavedId(9), 0);
  EXPECT_EQ(SavedId(10), 0);
  // Once it is gone the next step merges the index-0 pair.
  Seconds(1.5);
  EXPECT_EQ(SavedId(9), 1);
  EXPECT_EQ(SavedId(10), std::nullopt);
}

}  // namespace
}  // namespace game
