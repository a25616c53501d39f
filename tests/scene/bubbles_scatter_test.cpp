// The weather screen scatters its reward bubbles: the drawn count on distinct
// spots, the kind by weight (cash only while the cash ladder pays), the
// amounts, the pictures and the endless bobbing.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "core/plant_save_data.h"
#include "core/save_data_com.h"
#include "platform/res/template.h"
#include "scene/bubbles_scene_fixture.h"

namespace game::scene {
namespace {

using platform::ScriptedRandomSource;

// Each bubble draws a spot until it gets a free one, then its kind, then an amount unless it is
// cash at this balance. OpenWithDraws also fails on a draw too many or too few, so the list checks
// that order as well as the results.
TEST_F(BubbleSceneTest, ScattersTheDrawnCountOverDistinctSpotsWithTheirKindsAndAmounts) {
  // Four bubbles; the second draw of spot 1 is refused and redrawn.
  BubbleManager& manager = OpenWithDraws({Count(4), Spot(1), Kind(10), R(15, 10, 21), Spot(1), Spot(5), Kind(75),
                                          R(7, 5, 11), Spot(0), Kind(95), Spot(3), Kind(69), R(10, 10, 21)});
  EXPECT_EQ(AllBubbles().size(), 4u);
  // One bit per spot that has held a bubble: bits 0, 1, 3 and 5 are set, 1 + 2 + 8 + 32 = 43. The
  // refused second draw of spot 1 leaves no mark.
  EXPECT_EQ(manager._pointUsed, 0b101011);
  // The bubbles are made from this node, which itself stays hidden, while each bubble made from it
  // must be active.
  EXPECT_FALSE(manager.Templete.Get()->ActiveSelf());

  // An empty board has no revenue, so coin bubbles hold 500.
  Bubble* coin = BubbleAt(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->BubbleType, eBubbleType::Coin);
  EXPECT_EQ(coin->RewardNum, 500);
  EXPECT_EQ(TextOf(coin->TextValue), GameManager::GetString(500));
  EXPECT_TRUE(coin->TextValue.Get()->GetNode()->ActiveSelf());
  EXPECT_EQ(PictureOf(coin->Icon), "ComResources/Bubble/Coin");
  EXPECT_EQ(coin->_root.Get(), &manager);
  EXPECT_TRUE(coin->GetNode()->ActiveSelf());

  Bubble* diamond = BubbleAt(5);
  ASSERT_NE(diamond, nullptr);
  EXPECT_EQ(diamond->BubbleType, eBubbleType::Diamond);
  EXPECT_EQ(diamond->RewardNum, 7);
  EXPECT_EQ(TextOf(diamond->TextValue), "7");
  EXPECT_EQ(PictureOf(diamond->Icon), "ComResources/Bubble/Diamond");

  // A first cash reward is 1.02 yuan; the amount is not written.
  Bubble* cash = BubbleAt(0);
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(cash->BubbleType, eBubbleType::Money);
  // An exact comparison with a double, which holds only because the amount was brought to its
  // short decimal form and not just widened from float.
  EXPECT_EQ(cash->RewardNum, 1.02);
  EXPECT_FALSE(cash->TextValue.Get()->GetNode()->ActiveSelf());
  EXPECT_EQ(PictureOf(cash->Icon), "ComResources/Bubble/Money");
  EXPECT_EQ(GameManager::Instance()->AddNum, 0);

  ASSERT_NE(BubbleAt(3), nullptr);
  // A kind draw of 69 still gives coins, while the 75 of spot 5 gives diamonds.
  EXPECT_EQ(BubbleAt(3)->BubbleType, eBubbleType::Coin);
  // Spots 2 and 4 were never drawn, matching the zero bits in _pointUsed.
  EXPECT_EQ(BubbleAt(2), nullptr);
  EXPECT_EQ(BubbleAt(4), nullptr);
}

// The balance is the cash saved before the screen opens; the kind is what every bubble on it must
// then be.
struct CashGateCase {
  float balance;
  eBubbleType expected;
};

class BubbleCashGateTest : public BubbleSceneTest, public ::testing::WithParamInterface<CashGateCase> {};

// The top draw is a cash bubble out of 100, a diamond one out of 90.
TEST_P(BubbleCashGateTest, CashBubblesOnlyWhileTheCashLadderPays) {
  const float balance = GetParam().balance;
  // Must come before OpenWithDraws, since the bubbles get their kinds while the screen opens.
  SaveDataCom::Instance().RMB_Number = balance;
  // The ladder draws its amount from one yuan up to where it closes.
  const bool ladderDraws = balance >= 1 && balance < 19.5f;
  const bool diamond = GetParam().expected == eBubbleType::Diamond;
  std::vector<double> draws{Count(3)};
  for (int spot = 0; spot < 3; ++spot) {
    draws.push_back(Spot(spot));
    if (ladderDraws) draws.push_back(0.5);
    // The same value serves both weights. Out of 100 it gives 99, a cash bubble; out of 90 it
    // gives 89, the highest draw left once cash is closed, which is a diamond one. As an amount
    // from 5 to 10 it gives 5 + 5 = 10.
    draws.push_back(0.995);
    if (diamond) draws.push_back(0.995);  // ten diamonds
  }
  OpenWithDraws(draws);
  ASSERT_EQ(AllBubbles().size(), 3u);
  for (Bubble* bubble : AllBubbles()) EXPECT_EQ(bubble->BubbleType, GetParam().expected);
  if (diamond) {
    EXPECT_EQ(BubbleAt(0)->RewardNum, 10);
  }
}

// 19.4 and 19.5 stand on either side of the gate: a balance equal to the ceiling already closes
// it. 0 covers the first reward, which needs no ladder draw.
INSTANTIATE_TEST_SUITE_P(Balances, BubbleCashGateTest,
                         ::testing::Values(CashGateCase{0, eBubbleType::Money}, CashGateCase{19.4f, eBubbleType::Money},
                                           CashGateCase{19.5f, eBubbleType::Diamond},
                                           CashGateCase{25, eBubbleType::Diamond}));

TEST_F(BubbleSceneTest, CashAmountsKeepTheirShortDecimalForm) {
  EXPECT_EQ(CashAmountOf(0.35f), 0.35);
  EXPECT_EQ(CashAmountOf(1.02f), 1.02);
  EXPECT_EQ(CashAmountOf(0.01f), 0.01);
  // The reason for the conversion: widening 0.35f directly gives about 0.34999999, which is not
  // the double 0.35.
  EXPECT_NE(static_cast<double>(0.35f), 0.35);
}

TEST_F(BubbleSceneTest, CoinBubblesHoldTheDrawnSecondsOfRevenue) {
  // The units must be on the board before the screen opens, because the amounts are worked out
  // then. Two of the twenty slots are filled and the others stay empty.
  SaveDataCom::Instance().PlantList = std::vector<std::optional<PlantSaveData>>(20);
  (*SaveDataCom::Instance().PlantList)[0] = PlantSaveData(5);
  (*SaveDataCom::Instance().PlantList)[3] = PlantSaveData(2);
  const double revenue = GameManager::Instance()->FreshRevenue();
  // With no revenue each coin bubble would hold the flat 500 and the seconds would not be tested
  // at all.
  ASSERT_GT(revenue, 0);
  OpenWithDraws(
      {Count(3), Spot(0), Kind(0), R(10, 10, 21), Spot(1), Kind(30), R(20, 10, 21), Spot(2), Kind(50), R(13, 10, 21)});
  // The amount draw is the number of seconds, 10 to 20 as the upper bound of 21 is excluded. The
  // three draws cover both ends and a value between, and kinds 0, 30 and 50 are all coins.
  EXPECT_EQ(BubbleAt(0)->RewardNum, revenue * 10);
  EXPECT_EQ(BubbleAt(1)->RewardNum, revenue * 20);
  EXPECT_EQ(BubbleAt(2)->RewardNum, revenue * 13);
  EXPECT_EQ(TextOf(BubbleAt(1)->TextValue), GameManager::GetString(revenue * 20));
}

// The rise takes 3 s and the way back another 3 s. The samples fall at 1.5 s on the way up, 3 s at
// the top, 6 s back at the start and 9 s at the top again, which shows that the movement repeats.
// The tolerance of 0.5 allows for the frame steps.
TEST_F(BubbleSceneTest, BubblesBobTwentyUpAndBackEverySixSeconds) {
  OpenWithDraws(
      {Count(3), Spot(0), Kind(0), R(10, 10, 21), Spot(1), Kind(0), R(10, 10, 21), Spot(2), Kind(0), R(10, 10, 21)});
  platform::Node* bubble = BubbleAt(0)->GetNode();
  const float start = bubble->LocalPosition().y;
  driver_->Advance(1.5);
  const float rising = bubble->LocalPosition().y;
  EXPECT_GT(rising, start + 1);
  EXPECT_LT(rising, start + 20);
  driver_->Advance(1.5);
  EXPECT_NEAR(bubble->LocalPosition().y, start + 20, 0.5);
  driver_->Advance(3);
  EXPECT_NEAR(bubble->LocalPosition().y, start, 0.5);
  driver_->Advance(3);
  EXPECT_NEAR(bubble->LocalPosition().y, start + 20, 0.5);
}

// A manager on exactly five spots of its own.
TEST_F(BubbleSceneTest, FiveBubblesOnFiveSpotsTakeEverySpotOnce) {
  // The screen's own manager has six spots and makes at most five bubbles, so it can never fill
  // up. That needs the separate manager built below, which gets its spots and template by hand.
  OpenWithDraws(
      {Count(3), Spot(0), Kind(0), R(10, 10, 21), Spot(1), Kind(0), R(10, 10, 21), Spot(2), Kind(0), R(10, 10, 21)});
  platform::Node* root = platform::Node::Create("FiveSpots");
  BubbleManager* manager = root->AddComponent<BubbleManager>();
  for (int i = 0; i < 5; ++i)
    manager->Points.push_back(root->AddChild(std::make_unique<platform::Node>("P" + std::to_string(i))));
  platform::Node* templete = platform::Instantiate(platform::LoadTemplate("ComResources/2DPrefabs/Bubble"), root);
  templete->SetActive(false);
  manager->Templete = templete;

  // Five spots, so the spot draws run from 0 to 4; the fixture's Spot is scaled for six and would
  // land on other indices.
  auto s = [](int i) { return ScriptedRandomSource::ForRange(i, 0, 5); };
  ScriptedRandomSource source({Count(5),      s(2),          Kind(0), R(10, 10, 21), s(2),          s(0),
                               Kind(0),       R(10, 10, 21), s(0),    s(2),          s(4),          Kind(0),
                               R(10, 10, 21), s(4),          s(1),    Kind(0),       R(10, 10, 21), s(1),
                               s(4),          s(2),          s(0),    s(3),          Kind(0),       R(10, 10, 21)});
  {
    platform::ScopedRandomSource scoped(source);
    manager->InitBubble();
  }
  // One count, five bubbles with three draws each and eight refused spots (1, 2, 1 and 4 before
  // the second to fifth bubble): 1 + 15 + 8 = 24.
  EXPECT_EQ(source.Drawn(), 24u);
  EXPECT_EQ(manager->_pointUsed, 0b11111);
  for (const platform::Ref<platform::Node>& spot : manager->Points) {
    // Exactly one child per spot, so no refused draw put a second bubble on a taken spot.
    ASSERT_EQ(spot.Get()->ChildCount(), 1u) << spot.Get()->name;
    EXPECT_NE(spot.Get()->Child(0)->GetComponent<Bubble>(), nullptr);
  }
  // Every spot has held a bubble: no more can be made this screen life.
  EXPECT_EQ(manager->CreateBubble(), nullptr);
}

TEST_F(BubbleSceneTest, ALayoutWithFewerThanFiveSpotsIsRefused) {
  OpenWithDraws(
      {Count(3), Spot(0), Kind(0), R(10, 10, 21), Spot(1), Kind(0), R(10, 10, 21), Spot(2), Kind(0), R(10, 10, 21)});
  platform::Node* root = platform::Node::Create("FourSpots");
  BubbleManager* manager = root->AddComponent<BubbleManager>();
  for (int i = 0; i < 4; ++i) manager->Points.push_back(root->AddChild(std::make_unique<platform::Node>("P")));
  manager->Templete = platform::Instantiate(platform::LoadTemplate("ComResources/2DPrefabs/Bubble"), root);
  // InitBubble may draw a count of five, more than four distinct spots can take. No draws are
  // scripted for this call, so the layout must be refused whatever the count would have been.
  EXPECT_THROW(manager->InitBubble(), platform::ProgrammingError);
}

}  // namespace
}  // namespace game::scene
