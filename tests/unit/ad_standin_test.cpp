// The desktop stand-in for the advertising SDK, driven directly: load
// delays and failures from the settings, and the notifications of a shown
// video in a real SDK's order, with the host's clock switch around them.

#include "platform/native/ad_standin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/native/host_messages.h"
#include "platform/runtime/runtime.h"
#include "support/scripted_random_source.h"
#include "support/test_settings.h"

namespace platform {
namespace {

// At 20 frames a second the tests count time in frames: the 2 s load takes 40 of them and the 5 s
// countdown takes 100.
constexpr double kFrame = 0.05;
using Strings = std::vector<std::string>;

// Every listener role at once, writing what it hears into one log.
class Recorder final : public IRewardVideoAdListener,
                       public IRewardAdInteractionListener,
                       public IFullScreenVideoAdListener,
                       public IFullScreenVideoAdInteractionListener {
 public:
  // The log is held by reference and belongs to the fixture, so all recorders and the clock
  // receiver write into one sequence whose order can be compared.
  explicit Recorder(Strings& log) : log_(log) {}

  void OnError(int code, const std::string& message) override {
    log_.push_back("error " + std::to_string(code) + " " + message);
  }
  void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) override {
    log_.push_back("loaded");
    // Keeping the video is what lets a test show it later; the load hands it over only here.
    reward_ad = std::move(ad);
  }
  void OnRewardVideoCached() override { log_.push_back("cached"); }
  void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) override {
    log_.push_back("loaded");
    full_ad = std::move(ad);
  }
  void OnFullScreenVideoCached() override { log_.push_back("cached"); }

  void OnAdShow() override { log_.push_back("shown"); }
  void OnAdVideoBarClick() override { log_.push_back("bar click"); }
  void OnVideoComplete() override { log_.push_back("complete"); }
  void OnVideoError() override { log_.push_back("video error"); }
  void OnRewardVerify(bool verified, int amount, const std::string& name) override {
    // Puts the whole verification into one entry, for example "verified true 1 reward", so one
    // string comparison covers the flag, the amount and the name.
    log_.push_back(std::string("verified ") + (verified ? "true " : "false ") + std::to_string(amount) + " " + name);
  }
  void OnSkippedVideo() override { log_.push_back("skipped"); }
  void OnAdClose() override { log_.push_back("closed"); }

  std::shared_ptr<RewardVideoAd> reward_ad;
  std::shared_ptr<FullScreenVideoAd> full_ad;

 private:
  Strings& log_;
};

class AdStandinTest : public ::testing::Test {
 protected:
  AdStandinTest() {
    game::Settings::SetCurrent(testsupport::TestSettings());
    HostMessages::Current().SetReceiver(std::string(kClockSwitchMessage),
                                        [this](const std::string& text) { log.push_back("clock " + text); });
  }
  // The current settings outlive the fixture and several tests replace them, so the defaults are
  // put back for whatever runs next.
  ~AdStandinTest() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    // A recorder holds its video, which holds the recorder as its listener.
    for (const auto& recorder : recorders_) {
      recorder->reward_ad.reset();
      recorder->full_ad.reset();
    }
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
  }
  // The fixture keeps a reference of its own, so a recorder passed straight into a load as a
  // temporary still lives until the test ends.
  std::shared_ptr<Recorder> NewRecorder() { return recorders_.emplace_back(std::make_shared<Recorder>(log)); }
  // Empties the log as it returns it, so the next check sees only what came afterwards.
  Strings TakeLog() { return std::exchange(log, {}); }

  // A rewarded video loaded (the load's own notifications taken off the log).
  std::shared_ptr<Recorder> LoadedRewardVideo() {
    auto recorder = NewRecorder();
    standin->LoadRewardVideoAd(AdSlot{}, recorder);
    // 40 frames for the 2 s delay, one that delivers "loaded" and one that delivers "cached".
    Frames(42);
    EXPECT_EQ(TakeLog(), (Strings{"loaded", "cached"}));
    // The listener can be set only now, because the video does not exist before the load answers.
    recorder->reward_ad->SetRewardAdInteractionListener(recorder);
    return recorder;
  }

  Runtime runtime;
  Strings log;
  std::shared_ptr<AdStandin> standin = AdStandin::Current();

 private:
  std::vector<std::shared_ptr<Recorder>> recorders_;
};

// The factory and Current() must give the same object, or settings and random draws applied
// through one would not reach loads made through the other.
TEST_F(AdStandinTest, OneStandinPerRuntimeServesTheFactory) {
  EXPECT_EQ(AdSdk::CreateAdNative(), standin);
  EXPECT_EQ(AdStandin::Current(), standin);
}

TEST_F(AdStandinTest, ALoadAnswersAfterTheConfiguredDelayOnTheMainLoop) {
  auto recorder = NewRecorder();
  standin->LoadRewardVideoAd(AdSlot{}, recorder);
  // A load counts as pending from the request until its answer has been delivered; by the end of
  // the first part it is back to 0.
  EXPECT_EQ(standin->PendingLoads(), 1u);
  Frames(40);  // 2 s: due, handed to the main loop
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, (Strings{"loaded"}));
  EXPECT_NE(recorder->reward_ad, nullptr);
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"loaded", "cached"}));
  EXPECT_EQ(standin->PendingLoads(), 0u);

  game::Settings quick = testsupport::TestSettings();
  quick.ads.standin.load_seconds = 0.5;
  game::Settings::SetCurrent(quick);
  standin->LoadFullScreenVideoAd(AdSlot{}, recorder);
  Frames(10);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(log, (Strings{"loaded", "cached"}));
  EXPECT_NE(recorder->full_ad, nullptr);
}

TEST_F(AdStandinTest, LoadsFailWhenVideosAreOffAndAtTheConfiguredRate) {
  game::Settings settings = testsupport::TestSettings();
  settings.ads.standin.available = false;
  game::Settings::SetCurrent(settings);
  standin->LoadRewardVideoAd(AdSlot{}, NewRecorder());
  // One frame fewer than a successful load needs, since a failure sends a single notification: 40
  // frames of delay, then the error.
  Frames(41);
  EXPECT_EQ(TakeLog(), (Strings{"error 20001 no ad to fill the slot"}));

  settings.ads.standin.available = true;
  // With a rate of 1 every load fails, this time with the configured message instead of the fixed
  // no-ad text.
  settings.ads.standin.fail_rate = 1;
  settings.ads.standin.fail_message = "timed out";
  game::Settings::SetCurrent(settings);
  standin->LoadFullScreenVideoAd(AdSlot{}, NewRecorder());
  Frames(41);
  EXPECT_EQ(TakeLog(), (Strings{"error 40000 timed out"}));

  settings.ads.standin.fail_rate = 0.5;
  game::Settings::SetCurrent(settings);
  // A load fails when its draw is below the rate. Against 0.5, the draw 0.49 fails and 0.5 itself
  // succeeds, which pins the boundary.
  ScriptedRandomSource draws{0.49, 0.5};
  standin->UseRandomSource(&draws);
  standin->LoadRewardVideoAd(AdSlot{}, NewRecorder());
  standin->LoadRewardVideoAd(AdSlot{}, NewRecorder());
  Frames(42);
  EXPECT_EQ(TakeLog(), (Strings{"error 40000 timed out", "loaded", "cached"}));
  // One draw for each load; a second draw per load would shift which of the scripted values
  // decides which load.
  EXPECT_EQ(draws.Drawn(), 2u);
  standin->UseRandomSource(nullptr);
}

TEST_F(AdStandinTest, AWatchedRewardedVideoNotifiesLikeTheSdkWithTheClockSwitchAroundIt) {
  auto recorder = LoadedRewardVideo();
  recorder->reward_ad->ShowRewardVideoAd();
  StandinVideoPlayer* video = standin->ShowingVideo();
  ASSERT_NE(video, nullptr);
  Frames(1);
  // The clock switch comes before "shown", so the game is already stopped when its listener hears
  // of the video.
  EXPECT_EQ(TakeLog(), (Strings{"clock True", "shown"}));

  Frames(99);  // the countdown ends in the 100th frame; its notifications arrive in the next
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"complete", "verified true 1 reward"}));
  ASSERT_TRUE(video->CloseVisible());

  video->Close();
  EXPECT_EQ(standin->ShowingVideo(), nullptr);
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"clock False", "closed"}));

  recorder->reward_ad->ShowRewardVideoAd();  // a video plays once
  Frames(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(standin->ShowingVideo(), nullptr);
}

TEST_F(AdStandinTest, ASkippedRewardedVideoOnlyCloses) {
  auto recorder = LoadedRewardVideo();
  recorder->reward_ad->ShowRewardVideoAd();
  // 40 frames are 2 s, well inside the 5 s countdown, so neither completion nor verification has
  // been sent when the skip comes.
  Frames(40);
  TakeLog();
  standin->ShowingVideo()->Skip();
  Frames(1);
  // A skipped rewarded video sends no verification and no skip notice of its own; the missing
  // verification is the only sign that no reward is due.
  EXPECT_EQ(TakeLog(), (Strings{"clock False", "closed"}));
}

TEST_F(AdStandinTest, AFullScreenVideoReportsCompletionOrSkipThenTheClose) {
  auto recorder = NewRecorder();
  standin->LoadFullScreenVideoAd(AdSlot{}, recorder);
  Frames(42);
  TakeLog();
  recorder->full_ad->SetFullScreenVideoAdInteractionListener(recorder);
  recorder->full_ad->ShowFullScreenVideoAd();
  // Finish and close follow each other without a frame between them. All the notifications are
  // queued and arrive together in one frame, still in order.
  standin->ShowingVideo()->FinishNow();
  standin->ShowingVideo()->Close();
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"clock True", "shown", "complete", "clock False", "closed"}));

  // A fresh load is needed because the first video has already been played. The skip replaces
  // "complete" with "skipped", and the rest of the sequence stays the same.
  standin->LoadFullScreenVideoAd(AdSlot{}, recorder);
  Frames(42);
  TakeLog();
  recorder->full_ad->SetFullScreenVideoAdInteractionListener(recorder);
  recorder->full_ad->ShowFullScreenVideoAd();
  Frames(40);
  standin->ShowingVideo()->Skip();
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"clock True", "shown", "skipped", "clock False", "closed"}));
}

TEST_F(AdStandinTest, OneVideoShowsAtATime) {
  auto first = LoadedRewardVideo();
  auto second = LoadedRewardVideo();
  first->reward_ad->ShowRewardVideoAd();
  StandinVideoPlayer* showing = standin->ShowingVideo();
  // The refused show leaves the first video in place and notifies nobody; the log below holds a
  // single "shown".
  second->reward_ad->ShowRewardVideoAd();
  EXPECT_EQ(standin->ShowingVideo(), showing);
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"clock True", "shown"}));

  showing->FinishNow();
  showing->Close();
  Frames(1);
  TakeLog();
  second->reward_ad->ShowRewardVideoAd();  // refused before, so it may show now
  EXPECT_NE(standin->ShowingVideo(), nullptr);
  Frames(1);
  EXPECT_EQ(TakeLog(), (Strings{"clock True", "shown"}));
}

TEST_F(AdStandinTest, HostMessagesGoToTheirLatestReceiverAndAreDroppedWithoutOne) {
  HostMessages& host = HostMessages::Current();
  Strings other;
  // The id stands for this one registration and not for the name, which lets RemoveReceiver tell
  // an old owner from the current one.
  const HostMessages::ReceiverId id =
      host.SetReceiver("Other", [&other](const std::string& text) { other.push_back(text); });
  // Sending only queues the message. The receiver runs in the next frame, so a sender is never
  // called back from inside its own call.
  host.Send("Other", "one");
  EXPECT_TRUE(other.empty());
  Frames(1);
  EXPECT_EQ(other, (Strings{"one"}));

  const HostMessages::ReceiverId replacement =
      host.SetReceiver("Other", [&other](const std::string& text) { other.push_back("new " + text); });
  host.RemoveReceiver("Other", id);  // no longer the receiver: stays
  host.Send("Other", "two");
  Frames(1);
  EXPECT_EQ(other, (Strings{"one", "new two"}));

  host.RemoveReceiver("Other", replacement);
  EXPECT_FALSE(host.HasReceiver("Other"));
  // With no receiver the message is dropped rather than kept, so the list stays at its two
  // entries.
  host.Send("Other", "three");
  Frames(1);
  EXPECT_EQ(other.size(), 2u);
}

}  // namespace
}  // namespace platform
