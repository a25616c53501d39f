// The bubble reward panel: its texts by kind, closing (coins paid plainly,
// diamonds and cash kept), the video (reward id 24, paid when the hub
// dispatches it: coins doubled, diamonds, cash up to its ceiling) and the
// celebration's timing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_data_com.h"
#include "scene/bubbles_scene_fixture.h"

namespace game::scene {
namespace {

// Spot 0 a coin bubble (500), spot 1 diamonds (7), spot 2 cash (1.02).
std::vector<double> OneOfEachKind() {
  // The draws in the order the manager takes them: the count, then for each bubble its spot, its
  // kind and, for coins and diamonds, an amount. The coin's 0.5 is its amount draw, which the
  // fixed 500 hides because the board earns nothing. The diamond value aims at 7 in the six values
  // from 5 to 10: 2.5 / 6 is about 0.417, and 5 plus the whole part of 0.417 x 6 gives 7. The
  // first cash reward takes no amount draw, so the list ends with its kind.
  return {BubbleSceneTest::Count(3), BubbleSceneTest::Spot(0),  BubbleSceneTest::Kind(0), 0.5,
          BubbleSceneTest::Spot(1),  BubbleSceneTest::Kind(80), (7 - 5 + 0.5) / 6,        BubbleSceneTest::Spot(2),
          BubbleSceneTest::Kind(99)};
}

class BubbleRewardTest : public BubbleSceneTest {
 protected:
  // The balances are set only after the screen has opened. With 2 yuan already saved, the cash
  // ladder would take one more draw per bubble and the scripted list would no longer fit. The odd
  // starting values let a test tell which of the three balances a payment changed.
  void SetUp() override {
    BubbleSceneTest::SetUp();
    OpenWithDraws(OneOfEachKind());
    SaveDataCom& save = SaveDataCom::Instance();
    save.CoinsNum = 1000;
    save.DiamondNum = 3;
    save.RMB_Number = 2;
  }

  // Presses the bubble and waits 0.25 s, just longer than the 0.2 s the panel takes to grow, so
  // callers get a fully open panel. Tests keep the returned reference to compare its address with
  // BubbleAt later, which shows that the same bubble stayed on its spot and was not replaced by a
  // new one.
  Bubble& Open(size_t spot) {
    Bubble* bubble = BubbleAt(spot);
    EXPECT_NE(bubble, nullptr);
    Press(*bubble);
    driver_->Advance(0.25);
    return *bubble;
  }

  // The hub's dispatch once the requested video has paid out.
  static void VideoPaidOut() { AdManager::Instance()->OnRewardedVideoReceivedRewardEvent(); }
};

// The spot picks the kind, since OneOfEachKind puts coins on 0, diamonds on 1 and cash on 2; the
// strings are what the panel must then write.
struct PanelTextCase {
  size_t spot;
  std::string title, reward, kind, button;
};

class BubblePanelTextTest : public BubbleRewardTest, public ::testing::WithParamInterface<PanelTextCase> {};

TEST_P(BubblePanelTextTest, PressingABubbleOpensThePanelWithItsTexts) {
  const PanelTextCase& c = GetParam();
  // A closed panel is recognised by its scale of 0, so the tests here read the scale to tell open
  // from closed.
  EXPECT_EQ(PanelScale(), 0);
  Bubble& bubble = Open(c.spot);
  // Both the manager and the panel must refer to the pressed bubble itself.
  EXPECT_EQ(Manager().ClickedBubble.Get(), &bubble);
  EXPECT_EQ(Panel()._bubble.Get(), &bubble);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_EQ(TextOf(Panel().Title), c.title);
  EXPECT_EQ(TextOf(Panel().Reward), c.reward);
  EXPECT_EQ(TextOf(Panel().RewardType), c.kind);
  EXPECT_EQ(TextOf(Panel().BtnText), c.button);
}

// Only the coin button offers doubling, because coins are paid even without the video; the other
// two say claim. The coin amount goes through GetString, while 7 and 1.02 are written as they are.
INSTANTIATE_TEST_SUITE_P(Kinds, BubblePanelTextTest,
                         ::testing::Values(PanelTextCase{0, "金币奖励", GameManager::GetString(500), "金币",
                                                         "金币翻倍"},
                                           PanelTextCase{1, "钻石奖励", "7", "钻石", "领取"},
                                           PanelTextCase{2, "现金奖励", "1.02", "现金", "领取"}));

// Presses directly, because Open would already wait past the growth. At 0.1 s the panel is about
// half grown; at 0.25 s the 0.2 s are over.
TEST_F(BubbleRewardTest, ThePanelGrowsOverAFifthOfASecond) {
  Press(*BubbleAt(1));
  driver_->Advance(0.1);
  EXPECT_GT(PanelScale(), 0);
  EXPECT_LT(PanelScale(), 1);
  driver_->Advance(0.15);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(BubbleRewardTest, ClosingACoinBubblePaysThePlainAmountAndCelebrates) {
  Open(0);
  Press(Panel().BtnClose);
  // The balance of 1000 plus the bubble's 500, paid at the press without waiting for the effect.
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 1500);
  EXPECT_TRUE(Panel().P_Coin.Get()->ActiveSelf());
  driver_->Frames(1);
  EXPECT_EQ(BubbleAt(0), nullptr);
  // The effect stays 1.1 s, then the panel shrinks over 0.3 s.
  driver_->Advance(1.0);
  EXPECT_TRUE(Panel().P_Coin.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  // About 1.2 s after the press: the effect ended at 1.1 s and the shrinking, which runs until 1.4
  // s, has begun. The next 0.3 s lead past its end.
  driver_->Advance(0.2);
  EXPECT_FALSE(Panel().P_Coin.Get()->ActiveSelf());
  EXPECT_GT(PanelScale(), 0);
  driver_->Advance(0.3);
  EXPECT_EQ(PanelScale(), 0);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 3);
  // Taking the plain amount must not request a video.
  EXPECT_EQ(player_.shown, 0);
}

TEST_F(BubbleRewardTest, ClosingADiamondOrCashBubblePaysNothingAndKeepsIt) {
  for (size_t spot : {1u, 2u}) {
    Bubble& bubble = Open(spot);
    Press(Panel().BtnClose);
    // Without a payment there is no 1.1 s celebration to wait for, so the panel is already shut
    // after 0.25 s.
    driver_->Advance(0.25);
    EXPECT_EQ(PanelScale(), 0) << spot;
    EXPECT_EQ(BubbleAt(spot), &bubble);
    EXPECT_FALSE(Panel().P_Diamond.Get()->ActiveSelf());
    EXPECT_FALSE(Panel().P_Money.Get()->ActiveSelf());
    // It can be opened again.
    Open(spot);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    Press(Panel().BtnClose);
    driver_->Advance(0.25);
  }
  const SaveDataCom& save = SaveDataCom::Instance();
  EXPECT_EQ(save.CoinsNum, 1000);
  EXPECT_EQ(save.DiamondNum, 3);
  EXPECT_EQ(save.RMB_Number, 2);
}

// The balances are totals after the payment, starting from SetUp's 1000 coins, 3 diamonds and 2
// yuan: 1000 + 2 x 500 = 2000, 3 + 7 = 10 and 2 + 1.02 = 3.02. The effect is the name of a node
// under the panel's Box.
struct VideoCase {
  size_t spot;
  double coins;
  int diamonds;
  float cash;
  const char* effect;
};

class BubbleVideoTest : public BubbleRewardTest, public ::testing::WithParamInterface<VideoCase> {};

// The recording player only counts the request, so the state between asking and paying can be
// checked before VideoPaidOut stands in for the hub's dispatch.
TEST_P(BubbleVideoTest, TheVideoAsksForRewardTwentyFourAndPaysOnItsDispatch) {
  const VideoCase& c = GetParam();
  Open(c.spot);
  Press(Panel().BtnAd);
  EXPECT_EQ(player_.shown, 1);
  EXPECT_EQ(GameManager::Instance()->WhitchAds, 24);
  // Nothing is paid before the video has paid out.
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 1000);
  EXPECT_NE(BubbleAt(c.spot), nullptr);

  VideoPaidOut();
  const SaveDataCom& save = SaveDataCom::Instance();
  EXPECT_EQ(save.CoinsNum, c.coins);
  EXPECT_EQ(save.DiamondNum, c.diamonds);
  EXPECT_FLOAT_EQ(save.RMB_Number, c.cash);
  platform::Node* effect = Panel().GetNode()->Find(std::string("Box/") + c.effect);
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->ActiveSelf());
  driver_->Frames(1);
  EXPECT_EQ(BubbleAt(c.spot), nullptr);
  // Covers the 1.1 s effect and the 0.3 s shrink, 1.4 s together.
  driver_->Advance(1.5);
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_EQ(PanelScale(), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BubbleVideoTest,
                         ::testing::Values(VideoCase{0, 2000, 3, 2, "P_Coin"}, VideoCase{1, 1000, 10, 2, "P_Diamond"},
                                           VideoCase{2, 1000, 3, 3.02f, "P_Money"}));

TEST_F(BubbleRewardTest, CashThatWouldReachTheCeilingIsNotPaidAndTheBubbleStays) {
  // 18.5 + 1.02 = 19.52 is refused as a whole, not cut down to the ceiling. The celebration still
  // plays and the panel still closes, so only the balance and the surviving bubble show the
  // refusal.
  SaveDataCom::Instance().RMB_Number = 18.5f;  // + 1.02 passes 19.5
  Bubble& cash = Open(2);
  Press(Panel().BtnAd);
  VideoPaidOut();
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().RMB_Number, 18.5f);
  EXPECT_TRUE(Panel().P_Money.Get()->ActiveSelf());
  driver_->Advance(1.5);
  EXPECT_EQ(BubbleAt(2), &cash);
  EXPECT_EQ(PanelScale(), 0);

  // The same bubble still holds 1.02, and 18.47 + 1.02 = 19.49 fits, so this time it is paid and
  // removed.
  SaveDataCom::Instance().RMB_Number = 18.47f;  // just under the ceiling
  Open(2);
  Press(Panel().BtnAd);
  VideoPaidOut();
  EXPECT_NEAR(SaveDataCom::Instance().RMB_Number, 19.49f, 1e-5);
  driver_->Frames(1);
  EXPECT_EQ(BubbleAt(2), nullptr);
}

TEST_F(BubbleRewardTest, WithoutAReadyVideoThePanelStaysOpenAndTheBubbleUnpaid) {
  // With no player the hub has no video to show; the replaced tip callback counts how often the
  // player is told so.
  AdManager::Instance()->AdPlayer = nullptr;
  int tips = 0;
  AdManager::Instance()->ShowNoAdvertTip = [&tips] { ++tips; };
  Bubble& diamond = Open(1);
  Press(Panel().BtnAd);
  // Long enough for a celebration to finish and close the panel, had one been started by mistake.
  driver_->Advance(1.5);
  EXPECT_EQ(tips, 1);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
  EXPECT_EQ(BubbleAt(1), &diamond);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 3);
}

// The blocked press must leave no trace: no panel and no remembered bubble. Pressing the same
// bubble after the block is lifted shows that it was the flag that stopped it.
TEST_F(BubbleRewardTest, PressesAreIgnoredWhileClicksAreBlocked) {
  GameManager::Instance()->isCanClick = false;
  Press(*BubbleAt(0));
  driver_->Advance(0.25);
  EXPECT_EQ(PanelScale(), 0);
  EXPECT_EQ(Manager().ClickedBubble.Get(), nullptr);
  GameManager::Instance()->isCanClick = true;
  Open(0);
  EXPECT_FLOAT_EQ(PanelScale(), 1);
}

TEST_F(BubbleRewardTest, ADestroyedPanelNoLongerListensForTheVideo) {
  Open(0);
  Press(Panel().BtnAd);
  // The panel goes away between the request and the dispatch. The frame lets the destruction take
  // effect first; a listener left behind would raise the coins to 2000.
  platform::Destroy(Panel().GetNode());
  driver_->Frames(1);
  VideoPaidOut();
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 1000);
}

}  // namespace
}  // namespace game::scene
