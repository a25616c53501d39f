// The reward popup on the board screen, with fine virtual frames: when each
// kind is paid, which flights run, where the icons burst, and payment of a
// reward still in flight when the panel or the whole screen goes.

#include "panels/reward_panel.h"

#include <gtest/gtest.h>

#include "mainscreen/hud_registration.h"
#include "platform/res/template.h"
#include "tests/scene/board_scene_fixture.h"

namespace game {
namespace {

// Steps of 2 ms keep payment times sharp: the timing checks stand 0.05 s to either side of the
// expected moment.
constexpr double kFineFrame = 1.0 / 500.0;

// OnEnter starts the flights from the amounts Pending puts on the controller; what is paid is
// measured in the save against the baselines NewPanel takes.
class RewardPanelScene : public BoardScene {
 protected:
  void SetUp() override {
    BoardScene::SetUp();
    RegisterHudComponents(platform::ComponentRegistry::Global());
    EmptyBoard();
    LoadBoard();
    platform::Node* canvas = controller->GetNode();
    // The popup layer lies under the controller's node, so destroying that node takes the panel
    // along, as one test below needs.
    popups = canvas->Find("PopUpWindows");
    if (!popups) popups = platform::Node::Create("PopUpWindows", canvas);
    NewPanel();
  }

  // Taking the baselines again lets a test use a second panel and still count its gains from zero.
  void NewPanel() {
    platform::Node* node = platform::Instantiate(platform::LoadTemplate("ComResources/2DPrefabs/RewardPanel"), popups);
    panel = node->GetComponent<RewardPanel>();
    ASSERT_NE(panel, nullptr);
    Fine(0.01);  // the panel starts
    coinsBefore = Save().CoinsNum;
    diamondsBefore = Save().DiamondNum;
  }

  void Pending(double coins, int diamonds) {
    controller->CoinCount = coins;
    controller->CoinCountStr = GameManager::GetString(coins);
    controller->DiamondCount = diamonds;
    controller->DiamondCountStr = std::to_string(diamonds);
  }

  void Fine(double seconds) {
    // Adding 0.5 rounds to the nearest frame count; a quotient falling just short of 875 for 1.75
    // s would otherwise lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFineFrame + 0.5); ++i) runtime.RunFrame(kFineFrame);
  }

  double CoinsGained() { return Save().CoinsNum - coinsBefore; }
  int DiamondsGained() { return Save().DiamondNum - diamondsBefore; }

  // The shown copies of a template icon.
  std::vector<platform::Node*> ShownCopies(const platform::Node* icon) const {
    std::vector<platform::Node*> copies;
    for (const auto& child : icon->Parent()->Children()) {
      // Copies are siblings of the template that carry its name; the template itself is left out
      // by address.
      if (child.get() != icon && child->name == icon->name && child->ActiveSelf()) copies.push_back(child.get());
    }
    return copies;
  }

  platform::Node* popups = nullptr;
  RewardPanel* panel = nullptr;
  double coinsBefore = 0;
  int diamondsBefore = 0;
};

TEST_F(RewardPanelScene, CoinsArePaidWhenTheirAmountHasFadedNotBefore) {
  Pending(500, 0);
  panel->OnEnter();
  // 0.3 lead + 0.1 delay + 0.3 hold + 10 x 0.06 + 0.5 fade.
  Fine(1.75);
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_EQ(controller->CoinCount, 500);
  EXPECT_FALSE(panel->tempParticle_Diamond) << "no diamond effect without diamonds";
  EXPECT_TRUE(panel->tempParticle_Coin);
  // The steps add up to 1.8 s, so this wait goes from 1.75 s, unpaid, to 1.85 s, paid.
  Fine(0.1);
  EXPECT_EQ(CoinsGained(), 500);
  EXPECT_EQ(controller->CoinCount, 0);
  EXPECT_TRUE(panel->FlyPool_Coin.empty());
  Fine(1);
  EXPECT_EQ(CoinsGained(), 500) << "paid once";
}

TEST_F(RewardPanelScene, DiamondsAloneFlyAheadOfWhereCoinsWouldAndNoCoinFlightRuns) {
  Pending(0, 5);
  panel->OnEnter();
  // Diamonds have no 0.3 s lead, so they are due at 1.5 s; the checks come at 1.45 s and 1.55 s.
  Fine(1.45);
  EXPECT_EQ(DiamondsGained(), 0);
  Fine(0.1);  // 0.1 + 0.3 + 0.6 + 0.5 after entering
  EXPECT_EQ(DiamondsGained(), 5);
  EXPECT_EQ(controller->DiamondCount, 0);
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_FALSE(panel->countObj_Coin);
  EXPECT_TRUE(ShownCopies(panel->Coins.Get()).empty());
}

TEST_F(RewardPanelScene, EnteringWithNothingPendingShowsAndPaysNothing) {
  Pending(0, 0);
  panel->OnEnter();
  // Longer than either flight, 1.5 s for diamonds and 1.8 s for coins, so a late payment would
  // show.
  Fine(2.5);
  EXPECT_EQ(CoinsGained(), 0);
  EXPECT_EQ(DiamondsGained(), 0);
  EXPECT_FALSE(panel->tempParticle_Coin);
  EXPECT_TRUE(ShownCopies(panel->Coins.Get()).empty());
}

TEST_F(RewardPanelScene, TenIconsBurstWithinTheirBoxAroundTheTemplate) {
  Pending(500, 5);
  panel->OnEnter();
  // Each burst is looked at while it is out and not flying yet.
  for (const auto& [icon, wait] : {std::pair{panel->Diamond.Get(), 0.35}, std::pair{panel->Coins.Get(), 0.1}}) {
    // The waits add up, so the order of the pairs matters: diamonds are out from 0.1 to 0.4 s and
    // seen at 0.35 s, coins from 0.4 to 0.7 s and seen at 0.45 s.
    Fine(wait);
    const std::vector<platform::Node*> copies = ShownCopies(icon);
    ASSERT_EQ(copies.size(), 10u) << icon->name;
    for (const platform::Node* copy : copies) {
      const platform::Vec2 offset = copy->LocalPosition() - icon->LocalPosition();
      EXPECT_GE(offset.x, -80);
      EXPECT_LT(offset.x, 80);
      EXPECT_GE(offset.y, -50);
      EXPECT_LT(offset.y, 50);
      EXPECT_EQ(copy->rect.localScale.x, 1);
    }
  }
}

TEST_F(RewardPanelScene, AFlightCutShortIsPaidOnceWhenThePanelOrTheScreenGoes) {
  // The screen goes last, because no further panel could be made under it once it is destroyed.
  for (const bool wholeScreen : {false, true}) {
    SCOPED_TRACE(wholeScreen ? "the board screen goes" : "the panel goes");
    if (wholeScreen) NewPanel();
    Pending(500, 5);
    panel->OnEnter();
    // At 0.8 s both rewards are under way and unpaid; left alone they would be due at 1.5 s and
    // 1.8 s.
    Fine(0.8);
    EXPECT_EQ(CoinsGained(), 0);
    platform::Destroy(wholeScreen ? controller->GetNode() : panel->GetNode());
    Fine(0.01);
    EXPECT_EQ(CoinsGained(), 500);
    EXPECT_EQ(DiamondsGained(), 5);
    Fine(2);
    EXPECT_EQ(CoinsGained(), 500);
    EXPECT_EQ(DiamondsGained(), 5);
  }
}

TEST_F(RewardPanelScene, ASecondRewardDuringAFlightReplacesTheUnpaidFirst) {
  Pending(500, 0);
  panel->OnEnter();
  Fine(0.5);
  Pending(800, 0);
  panel->OnEnter();
  // Both due times fall within this wait, 1.8 s for the first flight and 2.3 s for the second, so
  // a gain of 800 rather than 1300 shows that the first was dropped.
  Fine(3);
  EXPECT_EQ(CoinsGained(), 800);
  EXPECT_EQ(controller->CoinCount, 0);
}

TEST_F(RewardPanelScene, ExitingClearsTheOtherPanelFlagAndKeepsThePanelShown) {
  GameManager::Instance()->OpenOtherPanel = true;
  panel->OnExit();
  EXPECT_FALSE(GameManager::Instance()->OpenOtherPanel);
  EXPECT_TRUE(panel->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(panel->GetNode()->rect.localScale.x, 1);
}

}  // namespace
}  // namespace game
