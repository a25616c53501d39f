// The reward hub: a request stores the reward id and shows a video or the
// no-advert tip; a closed video counts toward VIP and turns the id into its
// event and reporting call.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/test_ad_player.h"
#include "core/save_data_com.h"
#include "support/ads_fixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using Strings = std::vector<std::string>;

// An ad player whose availability the test sets.
class ScriptedPlayer final : public IAdManager {
 public:
  // The stubs do nothing because the hub tests only ask whether a video is ready and which slot
  // was shown.
  void LoadInterstitial(int) override {}
  void ShowInterstitial(int) override {}
  void LoadVideo(int) override {}
  // Records the slot and plays nothing. No close is reported back either, so a test that wants the
  // reward calls the hub's reward event itself.
  void ShowVideo(int index) override { shown.push_back(index); }
  bool IsgetVideo(int) override { return ready; }
  bool IsgetInterstitial(int) override { return false; }

  // Starts false, so a test that leaves it alone gets the no-advert path.
  bool ready = false;
  std::vector<int> shown;
};

// One row of the id table. An empty list is a real expectation: the id must broadcast or report
// nothing of its own.
struct RewardCase {
  int rvID;
  Strings events;  // after FreshVIP
  Strings reports;
};

// The fixture base gives every row its own hub, event log and report log, so rows cannot affect
// each other.
class RewardIdTableTest : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

// The counters start at different non-zero values, so the checks tell an increment from a plain
// set and would notice the two being swapped: 3 becomes 4 and 1 becomes 2.
TEST_P(RewardIdTableTest, ADispatchCountsTheVideoThenBroadcastsAndReportsTheIdsRow) {
  const RewardCase& row = GetParam();
  SaveDataCom& save = SaveDataCom::Instance();
  save.WatchAdTimes = 3;
  save.RewardAdTimes = 1;
  // Setting the stored id directly bypasses ShowVideo, so a row depends on the dispatch alone and
  // not on a player or the tip.
  game_manager->WhitchAds = row.rvID;

  hub->OnRewardedVideoReceivedRewardEvent();

  EXPECT_EQ(save.WatchAdTimes, 4);
  EXPECT_EQ(save.RewardAdTimes, 2);
  // FreshVIP leads for every id, because the count comes before the id is looked at. Id 22 gives
  // FreshVIP then DailyAdGift, while id 0 gives FreshVIP alone.
  Strings expected{"FreshVIP"};
  expected.insert(expected.end(), row.events.begin(), row.events.end());
  EXPECT_EQ(events.entries, expected);
  EXPECT_EQ(reports.calls, row.reports);
  // The dispatch reads the id without clearing it. It stays stored until something writes another.
  EXPECT_EQ(game_manager->WhitchAds, row.rvID);
}

// Ids 22 to 24 broadcast without reporting, so their report list is empty while their event list
// is not. A change to what an id broadcasts or reports has to be made in its row here too.
INSTANTIATE_TEST_SUITE_P(EveryId, RewardIdTableTest,
                         ::testing::Values(RewardCase{1, {"SignInAdCallBack"}, {"Combo_WatchAdForQiandao"}},
                                           RewardCase{2, {"RotateAdCallBack(true)"}, {"Combo_WatchAdForZhuanPan"}},
                                           RewardCase{3, {"SpeedAdCallBack"}, {"Combo_PointDobleAD"}},
                                           RewardCase{4, {"VideoStoreSend"}, {"Combo_WatchAdForStore"}},
                                           RewardCase{5, {"OffLineCallBack"}, {"Combo_WatchAdForOffline"}},
                                           RewardCase{6, {"FreeUpdateAdCallBack"}, {"Combo_WatchAdForFreeUpdate"}},
                                           RewardCase{7, {"PlayerLevelUpAdDouble"}, {"Combo_WatchAdForLevelUp"}},
                                           RewardCase{8, {"UnlockPanelAdCallBack"}, {"Combo_WatchAdForUnlockPanel"}},
                                           RewardCase{9, {"AirDropAdGet"}, {"Combo_WatchAdForKongtou"}},
                                           RewardCase{14, {"WatchADToGetLimitGift"}, {"Combo_GetLimitGiftAD"}},
                                           RewardCase{15, {"WatchADToGetDiamond"}, {"Combo_GetLimitGiftAD"}},
                                           RewardCase{16, {"WatchADToGetDoubleCoin"}, {"Combo_GetDoubleCoinAD"}},
                                           RewardCase{17, {"WatchADToGetBigBoxGun"}, {"Combo_GetBigBoxGunAD"}},
                                           RewardCase{18, {"WatchAdToGetGole"}, {"TipsGetGold"}},
                                           RewardCase{19, {"WatchADToGetDiamond_Tips"}, {"TipsGetDiamond"}},
                                           RewardCase{22, {"DailyAdGift"}, {}}, RewardCase{23, {"GetCashCallback"}, {}},
                                           RewardCase{24, {"BubbleADCallBack"}, {}},
                                           // Unlisted ids, and the VIP panel's -1, only count.
                                           RewardCase{-1, {}, {}}, RewardCase{0, {}, {}}, RewardCase{10, {}, {}},
                                           RewardCase{13, {}, {}}, RewardCase{20, {}, {}}, RewardCase{21, {}, {}},
                                           RewardCase{25, {}, {}}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                           // GoogleTest allows only letters, digits and underscores in these names
                           // and needs them unique, so the sign is spelled out: -1 becomes minus1
                           // and 8 becomes id8.
                           const int id = info.param.rvID;
                           return id < 0 ? "minus" + std::to_string(-id) : "id" + std::to_string(id);
                         });

// An empty lookup leaves no client to report to. The events must still go out, so a build without
// reporting still pays its rewards.
TEST_F(AdsFixture, TheDispatchLogsTheIdAndReportsGoNowhereWithoutAClient) {
  SetAdReportingLookup({});
  game_manager->WhitchAds = 8;
  // The test reads the log line back from stderr, so logging has to be on before the dispatch
  // runs.
  platform::Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  hub->OnRewardedVideoReceivedRewardEvent();
  const std::string output = ::testing::internal::GetCapturedStderr();
  // The newline is part of the searched text so that it ends the number; without it an id such as
  // 80 would match as well.
  EXPECT_NE(output.find("[error] 当前广告的回调为：8\n"), std::string::npos) << output;
  EXPECT_EQ(events.entries, (Strings{"FreshVIP", "UnlockPanelAdCallBack"}));
}

// The argument of ShowVideo is the reward id and not an advert slot: 17 is stored, while the
// player is asked for slot 0.
TEST_F(AdsFixture, ARequestShowsTheReadyVideoOfSlotZero) {
  ScriptedPlayer player;
  player.ready = true;
  hub->AdPlayer = &player;
  hub->ShowVideo(17);
  EXPECT_EQ(game_manager->WhitchAds, 17);
  EXPECT_EQ(player.shown, (std::vector<int>{0}));
  EXPECT_EQ(tips, 0);
}

TEST_F(AdsFixture, WithoutAVideoTheTipShowsAndTheIdWaitsForTheNextClose) {
  ScriptedPlayer player;
  hub->AdPlayer = &player;
  hub->ShowVideo(2);
  EXPECT_EQ(tips, 1);
  EXPECT_TRUE(player.shown.empty());
  // The id is stored even though nothing could be shown, which is what lets the later close pay
  // it.
  EXPECT_EQ(game_manager->WhitchAds, 2);
  EXPECT_TRUE(events.entries.empty());
  // A request alone counts nothing; the counters move when the reward event arrives.
  EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 0);

  // A close the player reports without a new request pays the stored id.
  hub->OnRewardedVideoReceivedRewardEvent();
  EXPECT_EQ(events.entries, (Strings{"FreshVIP", "RotateAdCallBack(true)"}));
}

// A null player is treated like one without a video. Each request shows its own tip, and the later
// id, 6, replaces the earlier 4.
TEST_F(AdsFixture, WithoutAPlayerEveryRequestShowsTheTip) {
  hub->AdPlayer = nullptr;
  hub->ShowVideo(4);
  hub->ShowVideo(6);
  EXPECT_EQ(tips, 2);
  EXPECT_EQ(game_manager->WhitchAds, 6);
}

TEST_F(AdsFixture, TheTestPlayerPassesEveryRequestButNoRewardFollows) {
  TestAdPlayer player;
  EXPECT_TRUE(player.IsgetVideo(0));
  EXPECT_TRUE(player.IsgetInterstitial(0));
  hub->AdPlayer = &player;
  hub->ShowVideo(1);
  // Ten seconds leave room for a late notification, so the empty event log shows that none was
  // merely delayed.
  Advance(10);
  EXPECT_EQ(tips, 0);
  EXPECT_TRUE(events.entries.empty());
  EXPECT_EQ(SaveDataCom::Instance().WatchAdTimes, 0);
}

TEST_F(AdsFixture, TheHubMakesItsClientOnItsOwnNodeAndForgetsItWhenItGoes) {
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(hub->AdPlayer, client);
  EXPECT_EQ(AdManager::Instance(), hub);
  EXPECT_TRUE(runtime.Scenes().IsSurvivor(hub->GetNode()));

  // The frame after Destroy lets the removal take effect before the hub's pointer is read. From
  // then on a request takes the same path as having no player, hence the one tip.
  platform::Destroy(client);
  Frames(1);
  EXPECT_EQ(hub->AdPlayer, nullptr);
  hub->ShowVideo(3);
  EXPECT_EQ(tips, 1);
}

}  // namespace
}  // namespace game
