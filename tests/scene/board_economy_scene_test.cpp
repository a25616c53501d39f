// The board controller's boosts, balances and experience.

#include "board_scene_fixture.h"

namespace game {
namespace {

// Records the events a test listens for: how often FreshSpeed fired, and the value and level-up
// flag of each FreshExp in order. It is subscribed by address, so it must outlive the
// subscription.
class FreshCounter {
 public:
  void OnSpeed() { ++speed; }
  void OnExp(float value, bool levelUp) { exp.emplace_back(value, levelUp); }
  int speed = 0;
  std::vector<std::pair<float, bool>> exp;
};

TEST_F(BoardScene, TheSpeedBoostRunsDownWhileTheBoardRuns) {
  // The first second is taken at once, so 3 runs out after about two: the boost is still on at 1.5
  // s and over at 2.5 s.
  Save().LastSpeedTime = 3;
  LoadBoard();
  EXPECT_EQ(Save().speed, 2);
  Seconds(1.5);
  EXPECT_EQ(Save().speed, 2);
  Seconds(1.0);
  EXPECT_EQ(Save().speed, 1);
  EXPECT_EQ(Save().LastSpeedTime, 0);
}

TEST_F(BoardScene, NoSpeedBoostLeftSwitchesToTwoAndStraightBackToOne) {
  FreshCounter counter;
  EventSubscriptions subscriptions;
  // Subscribed before LoadBoard, because both speed changes happen while the board loads.
  subscriptions.Add<ComEventTypeEnum::FreshSpeed>(&counter, &FreshCounter::OnSpeed);
  LoadBoard();
  EXPECT_EQ(counter.speed, 2);
  EXPECT_EQ(Save().speed, 1);
  subscriptions.Clear();
}

TEST_F(BoardScene, TheIncomeBoostEndsOnceAndTakesTheWheelBonusBackOnce) {
  Save().LastIncomeTime = 3;  // the first second is taken at once
  Save().isInWheelIncome = true;
  Save().income = 10;
  LoadBoard();
  EXPECT_TRUE(controller->DropCoinsParticle->ActiveSelf());
  Seconds(1.5);
  EXPECT_FLOAT_EQ(Save().income, 10);
  Seconds(1);
  EXPECT_FLOAT_EQ(Save().income, 1);
  EXPECT_FALSE(Save().isInWheelIncome);
  EXPECT_EQ(Save().LastIncomeTime, 0);
  EXPECT_FALSE(controller->DropCoinsParticle->ActiveSelf());
  // The boost is long over by now; an income still at 1 shows that the bonus is not taken back a
  // second time.
  Seconds(3);
  EXPECT_FLOAT_EQ(Save().income, 1);
}

TEST_F(BoardScene, ExperienceLevelsUpAtExactlyTheNeededAmountAndNotAtThirty) {
  struct Case {
    int level;
    int startExp;
    bool levelsUp;
  };
  for (const Case& each : {Case{1, 0, true}, Case{1, 1, true}, Case{30, 0, false}}) {
    SCOPED_TRACE(each.level);
    Save().PlayerLevel = each.level;
    Save().PlayerExp = each.startExp;
    Save().RMB_Number = 100;  // cash ladder closed: the player level panel
    panels.clear();
    LoadBoard();
    // Read after LoadBoard, as the amount belongs to the level set above.
    const int needed = controller->NowMaxExp;
    ASSERT_GT(needed, 0);
    FreshCounter counter;
    EventSubscriptions subscriptions;
    subscriptions.Add<ComEventTypeEnum::FreshExp>(&counter, &FreshCounter::OnExp);
    // Stops one point short whatever the start. If 10 were needed and 1 already held, this adds 8
    // to make 9, and the next call reaches exactly 10.
    controller->AddExp(needed - 1 - each.startExp);
    EXPECT_EQ(Save().PlayerLevel, each.level);
    controller->AddExp(1);
    if (each.levelsUp) {
      EXPECT_EQ(Save().PlayerLevel, each.level + 1);
      EXPECT_EQ(Save().PlayerExp, 0);
      EXPECT_EQ(panels, std::vector<std::string>{"PlayerLevelPanel"});
      ASSERT_FALSE(counter.exp.empty());
      EXPECT_TRUE(counter.exp.back().second);
    } else {
      EXPECT_EQ(Save().PlayerLevel, 30);
      // At level 30 the points are still added, but reaching the amount neither resets them nor
      // raises the level.
      EXPECT_EQ(Save().PlayerExp, needed);
      EXPECT_TRUE(panels.empty());
      EXPECT_EQ(counter.exp.size(), 1u);  // only the first, short of the amount
    }
    subscriptions.Clear();
  }
}

TEST_F(BoardScene, CoinsAndDiamondsChangeOnlyThroughTheController) {
  LoadBoard();
  const double coins = Save().CoinsNum;
  // A negative amount takes coins away, so spending goes through the same call as earning.
  controller->AddCoins(-500);
  controller->AddDiamond(7);
  EXPECT_DOUBLE_EQ(Save().CoinsNum, coins - 500);
  EXPECT_EQ(Save().DiamondNum, 7);
}

TEST_F(BoardScene, TheDiscountCardLowersEveryPrice) {
  Save().Card2Level = 1;
  LoadBoard();
  const auto& rows = GameManager::Instance()->card2List;
  ASSERT_FALSE(rows.empty());
  // Card levels count from 1 and rows from 0, so level 1 reads rows[0]. The discount is text
  // holding a percentage: "5" would give a factor of 0.95.
  EXPECT_FLOAT_EQ(controller->Discount, 1.0f - std::stof(rows[0].discount) * 0.01f);
}

}  // namespace
}  // namespace game
