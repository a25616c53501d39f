// The VIP panel through the whole game: opened from the side menu it turns
// the counted videos into levels, each paying its diamonds through the reward
// popup over the panel and raising the income for good; its video button
// counts one more video; once opened it goes on listening, so a video watched
// for something else can raise the level; the menu's dot shows a waiting
// level-up.

#include "panels/vip_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "panels/reward_panel.h"
#include "platform/ui/text.h"
#include "tests/scene/store_vip_game.h"

namespace game {
namespace {

class VipTest : public StoreVipGame {
 protected:
  SaveDataCom& VipPlayer(int level, int videos) {
    SaveDataCom& save = Player(3, 1000, 0);
    save.VIPLevel = level;
    save.RewardAdTimes = videos;
    return save;
  }
  VIPPanel& OpenVip() {
    clicked = PressMenu("btn_VIP");
    auto* vip = dynamic_cast<VIPPanel*>(Made(ComPanelType::VIPPanel));
    EXPECT_TRUE(vip && OnStack(vip)) << "the VIP panel is open";
    return *vip;
  }
  // The panel made for a kind, if any.
  static PanelBase* Made(ComPanelType type) {
    const auto& made = PanelManager::Instance()->panelDict;
    const auto found = made.find(type);
    return found == made.end() ? nullptr : found->second.Get();
  }
  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text->text; }
  bool RewardFliesOver(const VIPPanel& vip) const {
    platform::Node* reward = Made(ComPanelType::RewardPanel)->GetNode();
    return reward->SiblingIndex() > vip.GetNode()->SiblingIndex();
  }
  bool clicked = false;
};

// Entering climbs as many levels as the counted videos pay for, each costing
// L + 2 videos; their diamonds come in one reward popup over the panel.
TEST_F(VipTest, EnteringClimbsTheLevelsTheVideosPayFor) {
  struct Case {
    const char* name;
    int level, videos;
    int newLevel, videosLeft, diamonds;
    std::string process, rest;
  };
  const std::vector<Case> cases{
      {"level 0, two videos", 0, 2, 1, 0, 4, "0/3", "再看3个视频升级"},
      {"level 0, five videos", 0, 5, 2, 0, 12, "0/4", "再看4个视频升级"},
      {"level 1, two videos", 1, 2, 1, 2, 0, "2/3", "再看1个视频升级"},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VipPlayer(run.level, run.videos);
    LaunchIntoGarden();
    const float income = SaveDataCom::Instance().income;
    VIPPanel& vip = OpenVip();
    EXPECT_TRUE(clicked) << "the VIP button clicks";
    const SaveDataCom& save = SaveDataCom::Instance();
    EXPECT_EQ(save.VIPLevel, run.newLevel);
    EXPECT_EQ(save.RewardAdTimes, run.videosLeft);
    EXPECT_FLOAT_EQ(save.income, income + GameManager::Instance()->Config.VIP_Gold * (run.newLevel - run.level));
    EXPECT_EQ(TextOf(vip.text_CurrentLv), std::to_string(run.newLevel));
    EXPECT_EQ(TextOf(vip.text_NextLv), std::to_string(run.newLevel + 1));
    EXPECT_EQ(TextOf(vip.text_GoldRace), "+" + std::to_string(20 * run.newLevel) + "%");
    EXPECT_EQ(TextOf(vip.text_GoldRaceNext), "下一级：+" + std::to_string(20 * run.newLevel + 20) + "%");
    EXPECT_EQ(TextOf(vip.text_OfflineTime), std::to_string(30 * run.newLevel + 150) + "分钟");
    EXPECT_EQ(TextOf(vip.text_DiamondCount), std::to_string(4 * run.newLevel + 4));
    EXPECT_EQ(TextOf(vip.text_Process), run.process);
    EXPECT_EQ(TextOf(vip.text_RestProcess), run.rest);
    EXPECT_FALSE(UI().VIP_RedPoint->ActiveSelf()) << "no level-up waits";
    if (run.diamonds > 0) {
      EXPECT_TRUE(RewardFliesOver(vip)) << "the reward popup is drawn over the panel";
    }
    Seconds(4);
    EXPECT_EQ(save.DiamondNum, run.diamonds) << "the reward popup paid";
    EXPECT_TRUE(OnStack(&vip));
    Tap(vip.btn_Close->GetNode()->Path());
    Seconds(0.5);
    EXPECT_FALSE(OnStack(&vip));
    Quit();
  }
}

// From the top level on the panel shows no next level, yet videos still
// raise the level.
TEST_F(VipTest, AtTheTopLevelThePanelShowsNoNextLevel) {
  const int top = 10;
  for (const int videos : {0, top + 2}) {
    SCOPED_TRACE(videos);
    if (videos) Restart();
    VipPlayer(top, videos);
    LaunchIntoGarden();
    EXPECT_FALSE(UI().VIP_RedPoint->ActiveSelf()) << "no dot from the top level on";
    VIPPanel& vip = OpenVip();
    EXPECT_EQ(SaveDataCom::Instance().VIPLevel, videos ? top + 1 : top);
    EXPECT_EQ(TextOf(vip.text_NextLv), "∞");
    EXPECT_EQ(TextOf(vip.text_Process), "-/-");
    EXPECT_EQ(TextOf(vip.text_DiamondCount), "--");
    EXPECT_EQ(TextOf(vip.text_GoldRaceNext), "");
    EXPECT_FLOAT_EQ(vip.slider_Process->Value(), 1);
    Quit();
  }
}

// The panel's video button counts one video; without a video nothing
// counts and the player is told.
TEST_F(VipTest, ThePanelsVideoButtonCountsOneVideo) {
  for (const bool videos : {true, false}) {
    SCOPED_TRACE(videos ? "a video is ready" : "no video");
    if (!videos) Restart();
    VideosAvailable(videos);
    VipPlayer(0, 0);
    LaunchIntoGarden();
    VIPPanel& vip = OpenVip();
    ASSERT_EQ(TextOf(vip.text_Process), "0/2");
    Tap(vip.btn_AD->GetNode()->Path());
    if (videos) {
      WatchTheVideo();
      EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 1);
      EXPECT_EQ(TextOf(vip.text_Process), "1/2");
      EXPECT_FLOAT_EQ(vip.slider_Process->Value(), 0.5f);
      EXPECT_EQ(TextOf(vip.text_RestProcess), "再看1个视频升级");
    } else {
      Frames(2);
      EXPECT_TRUE(TipDrawn(TipsType::NotLoadAD));
      EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 0);
      EXPECT_EQ(TextOf(vip.text_Process), "0/2");
    }
    Quit();
  }
}

// Once opened, the panel hears every paid video: the speed button's video
// completes a level while the panel is closed, and its diamonds are paid at
// once. The menu's dot shows the level-up while it waits.
TEST_F(VipTest, AVideoWatchedElsewhereRaisesTheLevelAfterTheFirstOpening) {
  VipPlayer(0, 0);
  LaunchIntoGarden();
  VIPPanel& vip = OpenVip();
  Tap(vip.btn_Close->GetNode()->Path());
  Seconds(0.5);
  Tap("Canvas/MainUI/btn_MenuClose");
  Seconds(0.5);
  SaveDataCom::Instance().RewardAdTimes = 1;
  Tap("Canvas/MainUI/btn_Speed");
  WatchTheVideo();
  EXPECT_EQ(SaveDataCom::Instance().VIPLevel, 1);
  EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 0);
  EXPECT_EQ(PanelManager::Instance()->TopPanel()->PanleType, ComPanelType::RewardPanel) << "the diamonds fly at once";
  Seconds(4);
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 4);
}

TEST_F(VipTest, TheMenuDotShowsAWaitingLevelUp) {
  struct Case {
    const char* name;
    int level, videos;
    bool dot;
  };
  bool first = true;
  for (const Case& run : {Case{"enough videos", 0, 2, true}, Case{"one video short", 1, 2, false},
                          Case{"at the top level", 10, 20, false}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VipPlayer(run.level, run.videos);
    LaunchIntoGarden();
    EXPECT_EQ(UI().VIP_RedPoint->ActiveSelf(), run.dot);
    OpenVip();
    EXPECT_FALSE(UI().VIP_RedPoint->ActiveSelf()) << "entering takes the level-up";
    Quit();
  }
}

// With the English texts chosen, the panels' captions and their own texts
// read in English.
TEST_F(VipTest, ThePanelsReadInEnglishWhenTheGameDoes) {
  VipPlayer(0, 0);
  LaunchIntoGarden();
  PanelManager::Instance()->isChinese = false;
  VIPPanel& vip = OpenVip();
  EXPECT_EQ(TextOf(vip.text_OfflineTime), "150minute");
  EXPECT_EQ(TextOf(vip.text_OfflineTimeNext), "Next level: 180minute");
  EXPECT_EQ(TextOf(vip.text_RestProcess), "Videos to next level: 2");
  EXPECT_TRUE(Drawn("VIP Privileges"));
  EXPECT_TRUE(Drawn("Watch"));
  Tap(vip.btn_Close->GetNode()->Path());
  Seconds(0.5);
  PressMenu("btn_Shop");
  EXPECT_TRUE(Drawn("Shop"));
  EXPECT_TRUE(Drawn("Weapons"));
  EXPECT_TRUE(Drawn(PanelManager::Instance()->GetStrLanguage("Gun_Name_1"))) << "the unit names in English";
}

}  // namespace
}  // namespace game
