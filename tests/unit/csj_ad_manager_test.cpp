// The ad client against a scripted SDK: its requests, the slot states, the
// retries, the close step before the dispatch, the focus-return check, the
// full-screen operations and the clock switch.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/save_data_com.h"
#include "platform/native/host_messages.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/time.h"
#include "support/ads_fixture.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::AdOrientation;
using platform::AdSlot;
using testing::AdsFixture;
using Strings = std::vector<std::string>;

// Looks at the client's state at the moment the dispatch broadcasts FreshVIP.
class DispatchWitness {
 public:
  // Subscribes for the witness's whole use, so it must be created before the close that triggers
  // the dispatch.
  DispatchWitness(const CSJAdManager& client, const platform::testing::FakeAdNative& sdk) : client_(client), sdk_(sdk) {
    subscriptions_.Add<ComEventTypeEnum::FreshVIP>(this, &DispatchWitness::OnFreshVIP);
  }
  // The first four start at values the test does not expect, so a dispatch that never arrives
  // cannot pass as a correct one.
  bool slot_empty = false;
  bool loaded_flag = true;
  bool playing = true;
  size_t requests = 0;
  int dispatches = 0;

 private:
  // Copies the state during the broadcast itself; reading it after OnAdClose returns could not
  // show whether the slot was cleared before or after the dispatch.
  void OnFreshVIP() {
    ++dispatches;
    slot_empty = client_.rewardAd[0] == nullptr;
    loaded_flag = client_._isRvLoaded[0];
    playing = client_.isAdPlaying;
    requests = sdk_.reward_requests.size();
  }
  const CSJAdManager& client_;
  const platform::testing::FakeAdNative& sdk_;
  EventSubscriptions subscriptions_;
};

using CSJAdManagerTest = AdsFixture;

TEST_F(CSJAdManagerTest, TheClientTakesItsCodeIdsFromTheSettingsAndAsksForSlotZeroAFrameAfterStarting) {
  EXPECT_EQ(client->_RewardKeys, game::Settings{}.ads.reward_code_ids);
  EXPECT_EQ(client->_FullKeys, game::Settings{}.ads.full_code_ids);
  // Slot arrays run parallel to the code id lists: one index selects the key, the held advert and
  // the loaded flag.
  EXPECT_EQ(client->rewardAd.size(), client->_RewardKeys.size());
  EXPECT_EQ(client->_isRvLoaded.size(), client->_RewardKeys.size());
  EXPECT_EQ(client->fullScreenVideoAd.size(), client->_FullKeys.size());
  EXPECT_EQ(client->_isFullLoaded.size(), client->_FullKeys.size());

  // The first request goes out on the second frame, not the first.
  Frames(1);
  EXPECT_TRUE(sdk->reward_requests.empty());
  Frames(1);
  ASSERT_EQ(sdk->reward_requests.size(), 1u);
  const AdSlot expected{.code_id = client->_RewardKeys[0],
                        .support_deep_link = true,
                        .image_width = 1080,
                        .image_height = 1920,
                        .user_id = "",
                        .media_extra = "media_extra",
                        .orientation = AdOrientation::Vertical};
  EXPECT_EQ(sdk->reward_requests[0].slot, expected);
  EXPECT_FALSE(client->IsgetVideo(0));
  // A request that gets no answer is not repeated; only an error starts the retry wait.
  Advance(30);
  EXPECT_EQ(sdk->reward_requests.size(), 1u);

  // The new settings must be current before the component is added: the second client is checked
  // with no frame in between, so it has read its ids by then. An empty id list gives no slots.
  game::Settings other = testsupport::TestSettings();
  other.ads.reward_code_ids = {"123456789"};
  other.ads.full_code_ids = {};
  game::Settings::SetCurrent(other);
  auto* second = platform::Node::Create("Second")->AddComponent<CSJAdManager>();
  EXPECT_EQ(second->_RewardKeys, (Strings{"123456789"}));
  EXPECT_TRUE(second->fullScreenVideoAd.empty());
}

TEST_F(CSJAdManagerTest, ALoadedVideoGetsItsBarAndListenerAndMakesTheSlotShowable) {
  auto ad = LoadFirstVideo();
  EXPECT_TRUE(ad->download_bar);
  EXPECT_NE(ad->listener, nullptr);
  EXPECT_EQ(client->rewardAd[0], ad);
  EXPECT_TRUE(client->IsgetVideo(0));
  // The cached callback comes after the load has already made the slot showable; it changes
  // nothing and starts no show.
  sdk->LatestRewardListener().OnRewardVideoCached();
  EXPECT_TRUE(client->IsgetVideo(0));
  EXPECT_EQ(ad->shows, 0);
}

TEST_F(CSJAdManagerTest, ALoadErrorIsRetriedEveryFiveSecondsWithoutEnd) {
  Frames(2);
  // A frame is 0.05 s, so 100 frames make the five-second wait. Round n begins with n requests,
  // and its error adds one only on the 100th frame, giving five after four rounds.
  for (size_t round = 1; round <= 4; ++round) {
    ASSERT_EQ(sdk->reward_requests.size(), round);
    sdk->LatestRewardListener().OnError(-2, "network");
    Frames(99);  // 4.95 s
    EXPECT_EQ(sdk->reward_requests.size(), round) << "round " << round;
    Frames(1);
  }
  EXPECT_EQ(sdk->reward_requests.size(), 5u);
  EXPECT_FALSE(client->IsgetVideo(0));
  sdk->LoadLatestReward();
  EXPECT_TRUE(client->IsgetVideo(0));
  // A successful load ends the retries.
  Advance(20);
  EXPECT_EQ(sdk->reward_requests.size(), 5u);
}

TEST_F(CSJAdManagerTest, ASecondLoadedVideoForAHeldSlotIsIgnored) {
  auto first = LoadFirstVideo();
  // Answers the same request a second time. The slot keeps the first video, and the newcomer gets
  // neither bar nor listener.
  auto second = sdk->LoadLatestReward();
  EXPECT_EQ(client->rewardAd[0], first);
  EXPECT_FALSE(second->download_bar);
  EXPECT_EQ(second->listener, nullptr);
  EXPECT_TRUE(client->IsgetVideo(0));
}

TEST_F(CSJAdManagerTest, LoadingAHeldSlotAsksForNothingAndKeepsItShowable) {
  LoadFirstVideo();
  // A held video also blocks an explicit load, so it is neither replaced nor requested twice.
  client->LoadVideo(0);
  EXPECT_EQ(sdk->reward_requests.size(), 1u);
  EXPECT_TRUE(client->IsgetVideo(0));
}

TEST_F(CSJAdManagerTest, ShowingAnEmptySlotDoesNothing) {
  // Enough frames to send the first request, which stays unanswered, so slot 0 is still empty.
  Frames(2);
  client->ShowVideo(0);
  EXPECT_FALSE(client->isAdPlaying);
  hub->ShowVideo(8);  // not loaded: the hub shows its tip instead
  EXPECT_EQ(tips, 1);
  EXPECT_FALSE(client->isAdPlaying);
}

TEST_F(CSJAdManagerTest, TheCloseClearsTheSlotAndStartsTheNextLoadBeforeTheDispatchPaysEvenAFailedVideo) {
  auto ad = LoadFirstVideo();
  // Created before the show so that it is subscribed when the close dispatches.
  DispatchWitness witness(*client, *sdk);
  hub->ShowVideo(8);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(client->isAdPlaying);
  EXPECT_EQ(client->_VideoShowed, 0);
  // Showing pays nothing; the events wait for the close.
  EXPECT_TRUE(events.entries.empty());

  ad->listener->OnAdShow();
  ad->listener->OnVideoError();
  ad->listener->OnAdClose();  // no completion, no reward verification

  EXPECT_EQ(witness.dispatches, 1);
  EXPECT_TRUE(witness.slot_empty);
  EXPECT_FALSE(witness.loaded_flag);
  EXPECT_FALSE(witness.playing);
  // One request from the start and one made by the close, already sent when FreshVIP is broadcast.
  EXPECT_EQ(witness.requests, 2u);
  EXPECT_EQ(events.entries, (Strings{"FreshVIP", "UnlockPanelAdCallBack"}));
  EXPECT_EQ(reports.calls, (Strings{"Combo_WatchAdForUnlockPanel"}));
  EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 1);
  // The replacement has only been requested; the slot becomes showable again when the SDK delivers
  // it below.
  EXPECT_FALSE(client->IsgetVideo(0));

  sdk->LoadLatestReward();
  EXPECT_TRUE(client->IsgetVideo(0));
}

TEST_F(CSJAdManagerTest, CompletionAndVerificationChangeNothing) {
  auto ad = LoadFirstVideo();
  hub->ShowVideo(1);
  ad->listener->OnAdShow();
  ad->listener->OnAdVideoBarClick();
  ad->listener->OnVideoComplete();
  // Even a refused verification leaves the video playing and the slot held, because the close
  // alone ends a show.
  ad->listener->OnRewardVerify(false, 0, "");
  EXPECT_TRUE(client->isAdPlaying);
  EXPECT_EQ(client->rewardAd[0], ad);
  EXPECT_TRUE(events.entries.empty());
  EXPECT_EQ(sdk->reward_requests.size(), 1u);
}

TEST_F(CSJAdManagerTest, FocusRegainedWhilePlayingShowsTheSameVideoAgainAfterATenthOfASecond) {
  auto ad = LoadFirstVideo();
  hub->ShowVideo(5);
  ASSERT_EQ(ad->shows, 1);

  // Losing focus does not start the check; only regaining it does.
  runtime.NotifyFocus(false);
  EXPECT_FALSE(client->FocusCheckPending());
  runtime.NotifyFocus(true);
  EXPECT_TRUE(client->FocusCheckPending());
  platform::Time::SetTimeScale(0);  // the clock switch stops game time during the advert
  // At 0.05 s a frame, the tenth of a second ends on the second frame. With the time scale at 0
  // this passes only if the wait runs on unscaled time.
  Frames(1);
  EXPECT_EQ(ad->shows, 1);
  Frames(1);
  EXPECT_EQ(ad->shows, 2);
  EXPECT_FALSE(client->FocusCheckPending());

  // A show in between cancels the check.
  runtime.NotifyFocus(true);
  client->ShowVideo(0);
  EXPECT_EQ(ad->shows, 3);
  EXPECT_FALSE(client->FocusCheckPending());
  // Well past the wait, so a check that had survived the manual show would have raised the count
  // to 4.
  Advance(1);
  EXPECT_EQ(ad->shows, 3);

  // Regaining focus again restarts the wait.
  runtime.NotifyFocus(true);
  Frames(1);
  // One frame of the first wait has passed. The next frame would complete it, but the restarted
  // wait needs two frames from here, so the fourth show comes on the second.
  runtime.NotifyFocus(true);
  Frames(1);
  EXPECT_EQ(ad->shows, 3);
  Frames(1);
  EXPECT_EQ(ad->shows, 4);
}

TEST_F(CSJAdManagerTest, FocusRegainedAfterTheCloseDoesNothing) {
  auto ad = LoadFirstVideo();
  hub->ShowVideo(5);
  // The close clears isAdPlaying, so the focus change that follows has no show to repeat.
  ad->listener->OnAdClose();
  runtime.NotifyFocus(true);
  Advance(1);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_FALSE(client->isAdPlaying);
  EXPECT_EQ(events.entries, (Strings{"FreshVIP", "OffLineCallBack"}));
}

TEST_F(CSJAdManagerTest, TheFullScreenSlotLoadsShowsOnceAndLoadsAgain) {
  client->LoadInterstitial(0);
  ASSERT_EQ(sdk->full_requests.size(), 1u);
  // Unlike the reward request, this one leaves user_id and media_extra unset rather than giving
  // them values, and asks for horizontal orientation.
  const AdSlot expected{.code_id = client->_FullKeys[0],
                        .support_deep_link = true,
                        .image_width = 1080,
                        .image_height = 1920,
                        .user_id = std::nullopt,
                        .media_extra = std::nullopt,
                        .orientation = AdOrientation::Horizontal};
  EXPECT_EQ(sdk->full_requests[0].slot, expected);
  EXPECT_FALSE(client->IsgetInterstitial(0));

  // Full-screen loads share the retry rule: nothing after 99 frames, a new request on the 100th.
  sdk->LatestFullScreenListener().OnError(1, "no fill");
  Frames(99);
  EXPECT_EQ(sdk->full_requests.size(), 1u);
  Frames(1);
  ASSERT_EQ(sdk->full_requests.size(), 2u);

  auto ad = sdk->LoadLatestFullScreen();
  sdk->LatestFullScreenListener().OnFullScreenVideoCached();
  EXPECT_TRUE(client->IsgetInterstitial(0));
  EXPECT_NE(ad->listener, nullptr);

  // A full-screen slot is emptied and reloaded at the show, whereas a reward slot keeps its video
  // until the close.
  client->ShowInterstitial(0);
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(client->fullScreenVideoAd[0], nullptr);
  EXPECT_EQ(sdk->full_requests.size(), 3u);
  EXPECT_FALSE(client->IsgetInterstitial(0));

  client->ShowInterstitial(0);  // empty now: only logged
  EXPECT_EQ(ad->shows, 1);
  EXPECT_EQ(sdk->full_requests.size(), 3u);

  // The slot has already let go of this advert, and its late callbacks neither broadcast events
  // nor mark a video as playing.
  ad->listener->OnAdShow();
  ad->listener->OnVideoComplete();
  ad->listener->OnSkippedVideo();
  ad->listener->OnAdClose();
  EXPECT_TRUE(events.entries.empty());
  EXPECT_FALSE(client->isAdPlaying);
}

TEST_F(CSJAdManagerTest, SlotIndicesOutOfRangeAreProgrammingErrors) {
  const int rewardSlots = static_cast<int>(client->_RewardKeys.size());
  // The slot count is the first index past the end, and the last line checks that the one below it
  // is accepted.
  EXPECT_THROW(client->IsgetVideo(rewardSlots), platform::ProgrammingError);
  EXPECT_THROW(client->LoadVideo(-1), platform::ProgrammingError);
  EXPECT_THROW(client->ShowVideo(rewardSlots), platform::ProgrammingError);
  // There is one full-screen slot, so 1 is already out of range.
  EXPECT_THROW(client->LoadInterstitial(1), platform::ProgrammingError);
  EXPECT_THROW(client->IsgetInterstitial(-1), platform::ProgrammingError);
  EXPECT_NO_THROW(client->IsgetVideo(rewardSlots - 1));
}

struct ClockCase {
  const char* text;
  // Time scale expected after the switch: 0 stopped, 1 running.
  float scale;
};

class ClockSwitchTest : public AdsFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockSwitchTest, TextHoldingTrueStopsTheGameClockAnythingElseRunsIt) {
  // Starting from a value that is neither 0 nor 1 shows that the switch sets the scale in both
  // cases.
  platform::Time::SetTimeScale(0.5f);
  client->ClockSwitch(GetParam().text);
  EXPECT_EQ(platform::Time::TimeScale(), GetParam().scale);
}

// The match is a case-sensitive substring: "isTrue!" stops the clock, while "true" and the empty
// text run it.
INSTANTIATE_TEST_SUITE_P(Texts, ClockSwitchTest,
                         ::testing::Values(ClockCase{"True", 0}, ClockCase{"False", 1}, ClockCase{"isTrue!", 0},
                                           ClockCase{"true", 1}, ClockCase{"", 1}));

TEST_F(CSJAdManagerTest, TheHostReachesTheClockSwitchByNameOnTheNextFrame) {
  platform::HostMessages& host = platform::HostMessages::Current();
  host.Send(std::string(platform::kClockSwitchMessage), "True");
  // Send only queues the message; the handler runs during the next frame, which comes even while
  // the time scale is 0.
  EXPECT_EQ(platform::Time::TimeScale(), 1);
  Frames(1);
  EXPECT_EQ(platform::Time::TimeScale(), 0);
  host.Send(std::string(platform::kClockSwitchMessage), "False");
  Frames(1);
  EXPECT_EQ(platform::Time::TimeScale(), 1);

  // Destroying the client must also remove its receiver by the next frame. The scale was left at
  // 1, so a "True" that still got through would show as 0.
  platform::Destroy(client);
  Frames(1);
  EXPECT_FALSE(host.HasReceiver(std::string(platform::kClockSwitchMessage)));
  host.Send(std::string(platform::kClockSwitchMessage), "True");
  Frames(1);
  EXPECT_EQ(platform::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace game
