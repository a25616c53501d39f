// The level-up, unlock, player level, gift-box and cash panels on the board
// screen, each made from its packaged template through the panel stack: their
// press handlers, the rewarded video they ask for (dispatched for real by the
// ad hub) and what they pay or place.

#include <string>
#include <utility>
#include <vector>

#include "ads/ad_manager.h"
#include "core/event_subscriptions.h"
#include "core/number_text.h"
#include "core/panel_manager.h"
#include "core/panel_templates.h"
#include "core/tables/table_lookups.h"
#include "panels/cash_out_panel.h"
#include "panels/feature_panels_registration.h"
#include "panels/get_cash_panel.h"
#include "panels/gift_box_panel.h"
#include "panels/level_up_panel.h"
#include "panels/player_level_panel.h"
#include "panels/unlock_panel.h"
#include "platform/ui/ui_event_listener.h"
#include "scene/board_scene_fixture.h"

namespace game {
namespace {

// Counts the videos asked for; every video is ready.
class CountingAdPlayer final : public IAdManager {
 public:
  void LoadInterstitial(int) override {}
  void ShowInterstitial(int) override {}
  void LoadVideo(int) override {}
  // Only counts the request and reports no reward, so nothing is paid until a test raises the
  // reward event itself through WatchVideo.
  void ShowVideo(int) override { ++shown; }
  // With a video ready for whatever index is asked, the panels' video buttons can be tested
  // without any loading step.
  bool IsgetVideo(int) override { return true; }
  bool IsgetInterstitial(int) override { return true; }
  int shown = 0;
};

// What the panels announce on the bus.
struct Announcements {
  // Keeps each reward as its own entry instead of a sum, so the tests' size checks would catch a
  // reward announced twice.
  void OnReward(int diamond, double coin) { rewards.emplace_back(diamond, coin); }
  void OnAddSpace() { ++addSpace; }
  void OnGuide3() { ++guide3; }
  void OnAddRmb() { ++addRmb; }
  std::vector<std::pair<int, double>> rewards;
  int addSpace = 0;
  int guide3 = 0;
  int addRmb = 0;
};

// Each test empties the board, calls Open, pushes a panel by its kind, presses its buttons through
// their listeners and then checks the board, the save and what was heard on the bus. Rewards are
// checked as announcements, a pair of diamonds and coins, not as changes to the balance.
class FeaturePanels : public BoardScene {
 protected:
  void SetUp() override {
    BoardScene::SetUp();
    // Done here so that the panels' component types are registered before a test's Open adds the
    // templates.
    RegisterFeaturePanelComponents(platform::ComponentRegistry::Global());
  }

  // The board is loaded here, so a test calls EmptyBoard, and sets any save values the board
  // should start from, before this.
  void Open() {
    LoadBoard();
    platform::Node::Create("PopUpWindows");
    AddFeaturePanelTemplates();
    AdManager::Instance()->AdPlayer = &player;
    AdManager::Instance()->ShowNoAdvertTip = nullptr;
    subscriptions.Add<ComEventTypeEnum::addRewardParPanel>(&heard, &Announcements::OnReward);
    subscriptions.Add<ComEventTypeEnum::AddSpace>(&heard, &Announcements::OnAddSpace);
    subscriptions.Add<ComEventTypeEnum::CombineGuide3>(&heard, &Announcements::OnGuide3);
    subscriptions.Add<ComEventTypeEnum::AddRmb>(&heard, &Announcements::OnAddRmb);
  }

  // Returns null when the panel is missing or of another type. It uses EXPECT because gtest's
  // fatal ASSERT macros need a function that returns void, so a caller must check the pointer
  // before using it.
  template <class T>
  T* Push(ComPanelType kind) {
    PanelBase* panel = PanelManager::Instance()->PushPanel(kind);
    EXPECT_NE(panel, nullptr) << ToString(kind);
    Seconds(0.3);
    auto* typed = dynamic_cast<T*>(panel);
    EXPECT_NE(typed, nullptr);
    return typed;
  }

  // Calls the press handler directly, with no raycast, so a button's position or whatever covers
  // it plays no part. A failed ASSERT leaves only this helper, and the test that called it goes
  // on.
  static void Press(const platform::Component* button) {
    ASSERT_NE(button, nullptr);
    platform::Node* node = button->GetNode();
    platform::UIEventListener* listener = platform::UIEventListener::Get(node);
    ASSERT_TRUE(listener->OnMouseDown) << node->Path();
    listener->OnMouseDown(node);
  }

  // The video was asked for under `rewardId`; the hub then pays it out.
  void WatchVideo(int rewardId) {
    EXPECT_EQ(GameManager::Instance()->WhitchAds, rewardId);
    // Stands in for the end of the video. Press the panel's video button first, since that press
    // is what leaves the reward id checked above.
    AdManager::Instance()->OnRewardedVideoReceivedRewardEvent();
    Seconds(0.3);
  }

  // Skips boxes whose node is already waiting to be destroyed, so a box that was just used up does
  // not count as still standing on the slot.
  std::vector<BoxScript*> BoxesOn(int slot) const {
    std::vector<BoxScript*> found;
    for (BoxScript* box : Boxes()) {
      if (box->gettargetSpace.Get() == Slot(slot) && !box->GetNode()->IsDestroyPending()) found.push_back(box);
    }
    return found;
  }

  // Looks at the top of the stack only, so a panel lying under another one counts as not open.
  bool IsOpen(const PanelBase* panel) const { return PanelManager::Instance()->TopPanel() == panel; }

  // The index starts at zero while the levels shown start at one: a MaxGunLevel of 4 belongs to
  // Row(3).
  static const GunPropertyData& Row(int index) {
    return RowAt(GameManager::Instance()->gunPropertyDatas, index, "Data/GunsProperty");
  }

  CountingAdPlayer player;
  Announcements heard;
  // Declared after `heard` so that it is destroyed first, while the object its handlers were bound
  // to still exists.
  EventSubscriptions subscriptions;
};

// Closing gives the bought unit 2, directly for an ordinary buy but inside a gift box for a store
// buy. The video gives the better unit 5 in both cases.
TEST_F(FeaturePanels, LevelUpPanelPlacesTheBoughtUnitOnCloseAndTheBetterOneAfterTheVideo) {
  struct Case {
    bool storeBuy;
    bool watchVideo;
    int expectedUnit;  // -1: a gift box holds the bought unit
  };
  EmptyBoard();
  Open();
  // Each case gets a slot of its own, 4 to 7, so a unit or box left by an earlier case cannot
  // affect the next one's checks.
  int slot = 4;
  for (const Case& c : {Case{false, false, 2}, Case{true, false, -1}, Case{true, true, 5}, Case{false, true, 5}}) {
    SCOPED_TRACE(std::to_string(c.storeBuy) + " " + std::to_string(c.watchVideo));
    player.shown = 0;
    controller->LeftId = 2;
    controller->RightId = 5;
    controller->isStoreBuy = c.storeBuy;
    // Sets by hand the state a purchase would leave: the slot is chosen and already marked
    // occupied, but no unit stands on it yet.
    controller->occuedSpace = Slot(slot);
    Slot(slot)->isOccupied = true;
    auto* panel = Push<LevelUpPanel>(ComPanelType::LevelUpPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text_LeftLv->text, "Lv." + Row(2).id);
    EXPECT_EQ(panel->text_RightLv->text, "Lv." + Row(5).id);
    EXPECT_EQ(panel->RightImage->sprite, controller->Sprite_Gun.at(static_cast<size_t>(ParseInt32(Row(5).resourceID))));
    if (c.watchVideo) {
      Press(panel->btn_Free.Get());
      EXPECT_EQ(player.shown, 1);
      EXPECT_TRUE(IsOpen(panel)) << "the panel waits for the video";
      WatchVideo(LevelUpPanel::kVideoRewardId);
      // The two ways out differ here: the video clears the controller's chosen slot, while closing
      // leaves it pointing at the slot.
      EXPECT_EQ(controller->occuedSpace.Get(), nullptr);
    } else {
      Press(panel->btn_Close.Get());
      Seconds(0.3);
      EXPECT_EQ(controller->occuedSpace.Get(), Slot(slot));
    }
    EXPECT_FALSE(IsOpen(panel));
    const std::vector<BoxScript*> boxes = BoxesOn(slot);
    if (c.expectedUnit < 0) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes.front()->getid, 2);
      EXPECT_EQ(UnitOn(slot), nullptr);
    } else {
      ASSERT_NE(UnitOn(slot), nullptr);
      EXPECT_EQ(SavedId(slot), c.expectedUnit);
      EXPECT_TRUE(boxes.empty());
    }
    ++slot;
  }
}

TEST_F(FeaturePanels, UnlockPanelPaysItsDiamondsOnlyAfterTheVideoAndMovesTheGuideOn) {
  EmptyBoard();
  Save().MaxGunLevel = 1;
  Save().CombineGuide = false;
  Save().CombineGuideStep = 1;
  Open();
  auto* panel = Push<UnlockPanel>(ComPanelType::UnlockPanel);
  ASSERT_NE(panel, nullptr);
  const int diamonds = ParseInt32(Row(0).diamondReward);
  EXPECT_EQ(panel->diamondNum, diamonds);
  EXPECT_EQ(panel->text_Diamond->text, "× " + std::to_string(diamonds));
  EXPECT_EQ(panel->text_Level->text, "Lv.1");
  Press(panel->btn_Close.Get());
  EXPECT_FALSE(IsOpen(panel));
  EXPECT_TRUE(heard.rewards.empty()) << "closing pays nothing";
  EXPECT_EQ(heard.guide3, 1);

  Save().MaxGunLevel = 4;
  // With the guide already at step 2 the panel must not announce CombineGuide3 again, so the count
  // checked at the end stays at 1.
  Save().CombineGuideStep = 2;
  // The result is dropped and `panel` from the first push is read again, which relies on the stack
  // showing the same instance a second time.
  Push<UnlockPanel>(ComPanelType::UnlockPanel);
  EXPECT_EQ(panel->text_Level->text, "Lv.4");
  Press(panel->btn_Ad.Get());
  WatchVideo(UnlockPanel::kVideoRewardId);
  EXPECT_FALSE(IsOpen(panel));
  ASSERT_EQ(heard.rewards.size(), 1u);
  EXPECT_EQ(heard.rewards[0], std::make_pair(ParseInt32(Row(3).diamondReward), 0.0));
  EXPECT_EQ(heard.guide3, 1) << "the guide moves on only from step 1";
}

// The two levels sit on either side of the limit: 17 still announces a new slot and 18 does not.
// Level 17 takes the single reward and level 18 the doubled one.
TEST_F(FeaturePanels, PlayerLevelPanelGrantsASlotUpToLevel17AndPaysSingleOrDouble) {
  EmptyBoard();
  Open();
  struct Case {
    int level;
    bool video;
    bool slot;
  };
  for (const Case& c : {Case{17, false, true}, Case{18, true, false}}) {
    SCOPED_TRACE(c.level);
    Save().PlayerLevel = c.level;
    // Must be cleared before the push, because the slot is announced while the panel opens and not
    // when a button is pressed.
    heard = Announcements{};
    auto* panel = Push<PlayerLevelPanel>(ComPanelType::PlayerLevelPanel);
    ASSERT_NE(panel, nullptr);
    const PlayerLevelsInfo* row = FindPlayerLevel(controller->playerLevelsInfo, c.level);
    ASSERT_NE(row, nullptr);
    const double coins = GameManager::GetDouble(row->levelUpReward);
    const int diamonds = ParseInt32(row->rewardDiamond);
    EXPECT_EQ(heard.addSpace, c.slot ? 1 : 0);
    // The whole block around the award is switched, so the check is on the parent node.
    EXPECT_EQ(panel->spaceAward->Parent()->ActiveSelf(), c.slot);
    EXPECT_EQ(panel->coinsAward->Parent()->ActiveSelf(), coins > 0);
    EXPECT_EQ(panel->diamondAward->Parent()->ActiveSelf(), diamonds > 0);
    EXPECT_EQ(panel->text_Gold->text, "+" + GameManager::GetString(coins));
    EXPECT_EQ(panel->text_Diamond->text, "+" + row->rewardDiamond);
    if (c.video) {
      Press(panel->btn_Ad.Get());
      WatchVideo(PlayerLevelPanel::kVideoRewardId);
    } else {
      Press(panel->btn_Get.Get());
    }
    EXPECT_FALSE(IsOpen(panel));
    const int times = c.video ? 2 : 1;
    ASSERT_EQ(heard.rewards.size(), 1u);
    EXPECT_EQ(heard.rewards[0], std::make_pair(times * diamonds, times * coins));
    // Gives the closed panel time to finish before the next case pushes the same kind again.
    Seconds(0.3);
  }
}

TEST_F(FeaturePanels, PlayerLevelPanelWithAnEmptyRewardHidesBothBlocksAndStillAnnouncesZero) {
  EmptyBoard();
  Open();
  Save().PlayerLevel = 20;
  auto* panel = Push<PlayerLevelPanel>(ComPanelType::PlayerLevelPanel);
  ASSERT_NE(panel, nullptr);
  Press(panel->btn_Get.Get());
  Seconds(0.3);
  // The panel reads its own PlayerLevelData, so the row is edited there. It is closed first and
  // pushed again below, since the blocks and texts are worked out when it opens.
  for (PlayerLevelsInfo& row : panel->PlayerLevelData) {
    if (row.playerLevel == "20") {
      row.levelUpReward = "0";
      row.rewardDiamond = "0";
    }
  }
  // Drops the reward paid by the first, unedited showing, leaving only the zero reward to count.
  heard = Announcements{};
  Push<PlayerLevelPanel>(ComPanelType::PlayerLevelPanel);
  EXPECT_FALSE(panel->coinsAward->Parent()->ActiveSelf());
  EXPECT_FALSE(panel->diamondAward->Parent()->ActiveSelf());
  Press(panel->btn_Get.Get());
  ASSERT_EQ(heard.rewards.size(), 1u);
  EXPECT_EQ(heard.rewards[0], std::make_pair(0, 0.0));
}

TEST_F(FeaturePanels, GiftBoxPanelClosingFreesTheSlotAndTheVideoPlacesTheUnit) {
  EmptyBoard();
  Open();
  int slot = 2;
  for (const bool watch : {false, true}) {
    SCOPED_TRACE(watch);
    bows->CreatBox(6, Slot(slot), 2);
    ASSERT_EQ(BoxesOn(slot).size(), 1u);
    BoxScript* box = BoxesOn(slot).front();
    auto* panel = Push<GiftBoxPanel>(ComPanelType::GiftBoxPanel);
    ASSERT_NE(panel, nullptr);
    // The push alone does not tell the panel which box it is for; the unit, the slot and the box
    // are handed over afterwards, before any button is pressed.
    panel->SetData(6, Slot(slot), box);
    EXPECT_EQ(panel->text_LeftLv->text, "Lv." + Row(6).id);
    if (watch) {
      Press(panel->btn_Free.Get());
      WatchVideo(GiftBoxPanel::kVideoRewardId);
      ASSERT_NE(UnitOn(slot), nullptr);
      EXPECT_EQ(SavedId(slot), 6);
    } else {
      Press(panel->btn_Close.Get());
      // Checked before any time passes: the slot is free as soon as the close button is pressed.
      EXPECT_FALSE(Slot(slot)->isOccupied);
      Seconds(0.3);
      EXPECT_EQ(UnitOn(slot), nullptr);
    }
    EXPECT_FALSE(IsOpen(panel));
    EXPECT_TRUE(BoxesOn(slot).empty());
    ++slot;
  }
}

TEST_F(FeaturePanels, GetCashPanelShowsTheOccasionAndAddsCashOnlyAfterTheVideo) {
  EmptyBoard();
  Save().MaxGunLevel = 3;
  Save().CombineGuide = false;
  Save().CombineGuideStep = 1;
  Open();
  GameManager& manager = *GameManager::Instance();
  manager.AddNum = 1.02f;
  // The occasion and the amount are read when the panel opens, so both are set before the push.
  manager.CashRewardType = eCashType::PlayerLvup;
  Save().PlayerLevel = 10;
  auto* panel = Push<GetCashPanel>(ComPanelType::GetCashPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text_CashNum->text, "1.02元");
  EXPECT_EQ(heard.addSpace, 1);
  EXPECT_TRUE(panel->Space->ActiveSelf());
  EXPECT_FALSE(panel->text_RewardNum->GetNode()->ActiveSelf());
  Press(panel->btn_Close.Get());
  EXPECT_EQ(heard.addRmb, 0) << "closing pays nothing";
  EXPECT_EQ(heard.guide3, 1);
  Seconds(0.3);

  manager.CashRewardType = eCashType::NewGun;
  Push<GetCashPanel>(ComPanelType::GetCashPanel);
  EXPECT_TRUE(panel->image_PlantType->GetNode()->ActiveSelf());
  EXPECT_TRUE(panel->text_RewardNum->GetNode()->ActiveSelf());
  EXPECT_EQ(panel->text_RewardNum->text, "Lv" + Row(2).id);
  EXPECT_FALSE(panel->Space->ActiveSelf());
  Press(panel->btn_Ad.Get());
  // The press only asks for the video; the cash is announced once the reward arrives.
  EXPECT_EQ(heard.addRmb, 0);
  WatchVideo(GetCashPanel::kVideoRewardId);
  EXPECT_EQ(heard.addRmb, 1);
  EXPECT_FALSE(IsOpen(panel));

  for (const eCashType occasion : {eCashType::DropBox, eCashType::PassLv}) {
    manager.CashRewardType = occasion;
    // Only a level-up occasion announces a slot, so the count is reset to show that these two add
    // none.
    heard.addSpace = 0;
    Push<GetCashPanel>(ComPanelType::GetCashPanel);
    EXPECT_FALSE(panel->image_PlantType->GetNode()->ActiveSelf());
    EXPECT_FALSE(panel->Space->ActiveSelf());
    EXPECT_EQ(heard.addSpace, 0);
    Press(panel->btn_Close.Get());
    Seconds(0.3);
  }
}

TEST_F(FeaturePanels, CashOutPanelTipTableAndTheOneSecondTip) {
  EmptyBoard();
  Open();
  Save().RMB_Number = 12.345f;
  auto* panel = Push<CashOutPanel>(ComPanelType::CashOutPanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text_CashValue->text, "12.35");
  EXPECT_FALSE(panel->Tip->ActiveSelf());
  EXPECT_TRUE(panel->Tog_20->IsOn()) << "20 starts selected";
  EXPECT_TRUE(panel->Graphic_20->ActiveSelf());
  EXPECT_EQ(panel->text_Tip->text, "金币不足");

  struct Case {
    float balance;
    int option;
    const char* tip;
  };
  // The balances probe each option's limit: option 0 refuses 0.5 but accepts exactly 1.0, and
  // option 2 accepts exactly 20. Having enough changes the text to another refusal, a week of
  // logins for option 0 and sold out for options 2 and 3.
  for (const Case& c : {Case{0.5f, 0, "金币不足"}, Case{1.0f, 0, "连续登录一周后可提"}, Case{4.99f, 1, "金币不足"},
                        Case{20.0f, 2, "抢完了，明天早点来~"}, Case{49.0f, 3, "金币不足"},
                        Case{60.0f, 3, "抢完了，明天早点来~"}, Case{300.0f, 5, "金币不足"}}) {
    SCOPED_TRACE(c.option);
    Save().RMB_Number = c.balance;
    panel->SetTip(true, c.option);
    EXPECT_EQ(panel->text_Tip->text, c.tip);
  }

  Save().RMB_Number = 12.0f;
  panel->Tog_50->SetIsOn(true);
  EXPECT_EQ(panel->text_Tip->text, "金币不足");
  EXPECT_TRUE(panel->Graphic_50->ActiveSelf());
  EXPECT_FALSE(panel->Graphic_20->ActiveSelf());
  panel->Tog_100->SetIsOn(true);
  EXPECT_EQ(panel->text_Tip->text, "金币不足") << "100 keeps the text of 50";
  EXPECT_TRUE(panel->Graphic_100->ActiveSelf());
  EXPECT_FALSE(panel->Graphic_50->ActiveSelf());

  Press(panel->btn_WeChat.Get());
  EXPECT_TRUE(panel->Tip->ActiveSelf());
  Seconds(0.6);
  // The first press is at 0 s and this one at 0.6 s. At 1.2 s the tip is still up, though the
  // first second would have ended at 1.0, and at 1.7 s it is gone, 1.1 s after this press.
  Press(panel->btn_Alipay.Get());  // starts the second over
  Seconds(0.6);
  EXPECT_TRUE(panel->Tip->ActiveSelf());
  Seconds(0.5);
  EXPECT_FALSE(panel->Tip->ActiveSelf());
  EXPECT_FALSE(panel->_hideTip.has_value());
  EXPECT_FLOAT_EQ(Save().RMB_Number, 12.0f) << "no withdrawal is made";

  Press(panel->btn_WeChat.Get());
  // Closes while the tip's second is still running; the pending hide must be dropped with the
  // panel.
  Press(panel->btn_Close.Get());
  EXPECT_FALSE(panel->_hideTip.has_value());
  EXPECT_FALSE(IsOpen(panel));
  EXPECT_EQ(player.shown, 0);
}

}  // namespace
}  // namespace game
