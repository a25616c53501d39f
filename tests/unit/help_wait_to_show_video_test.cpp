// Waiting for a rewarded video on virtual time.

#include <gtest/gtest.h>

#include <optional>

#include "core/help.h"
#include "core/no_advert_tip.h"
#include "core/rewarded_video_source.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

// A player whose answer the test can switch while the wait is running. It keeps the last index it
// was asked for, and -1 means it was never asked.
class ScriptedPlayer final : public IRewardedVideoSource {
 public:
  bool IsgetVideo(int index) override {
    asked_index = index;
    return loaded;
  }
  bool loaded = false;
  int asked_index = -1;
};

// Adds no behaviour; it is a concrete component on which the sequence can be started.
class Waiter final : public platform::Component {};

class WaitToShowVideoTest : public platform::RuntimeFixture {
 protected:
  WaitToShowVideoTest() {
    waiter = platform::Node::Create("Panel")->AddComponent<Waiter>();
    // Must be installed before Start, because the tip is shown as soon as the sequence begins.
    NoAdvertTip::Install([this] { ++tips; });
  }
  void Start() {
    waiter->StartSequence("WaitVideo", Help::WaitToShowVideo([this] { called_at = platform::Time::GameTime(); }));
  }
  // Runs 0.1 s frames until `seconds` of game time have passed.
  void RunUntil(double seconds) {
    while (platform::Time::GameTime() < seconds - 1e-6) Step(1, 0.1);
  }

  Waiter* waiter = nullptr;
  int tips = 0;
  // Empty until the callback runs, then the game time of the latest call.
  std::optional<double> called_at;
};

TEST_F(WaitToShowVideoTest, NoVideoEverCallsBackAfterTenSeconds) {
  Start();
  EXPECT_EQ(tips, 1) << "the no-advert tip shows at once";
  RunUntil(9.9);
  EXPECT_FALSE(called_at);
  RunUntil(10.0);
  ASSERT_TRUE(called_at);
  EXPECT_NEAR(*called_at, 10.0, 1e-6);
  RunUntil(20);
  EXPECT_EQ(tips, 1);
}

TEST_F(WaitToShowVideoTest, ALoadedVideoCallsBackAfterOneSecond) {
  ScriptedPlayer player;
  player.loaded = true;
  RewardedVideoSource::Install([&player]() -> IRewardedVideoSource* { return &player; });
  Start();
  RunUntil(0.9);
  EXPECT_FALSE(called_at);
  RunUntil(1.0);
  ASSERT_TRUE(called_at);
  EXPECT_NEAR(*called_at, 1.0, 1e-6);
  EXPECT_EQ(player.asked_index, 0);
}

// Loading at 3.5 s goes unnoticed at 3.9 s and is acted on at 4.0 s: the player is polled once a
// second, not every frame.
TEST_F(WaitToShowVideoTest, AVideoLoadedMidwayIsSeenAtTheNextWholeSecond) {
  ScriptedPlayer player;
  RewardedVideoSource::Install([&player]() -> IRewardedVideoSource* { return &player; });
  Start();
  RunUntil(3.5);
  player.loaded = true;
  RunUntil(3.9);
  EXPECT_FALSE(called_at);
  RunUntil(4.0);
  ASSERT_TRUE(called_at);
  EXPECT_NEAR(*called_at, 4.0, 1e-6);
}

TEST_F(WaitToShowVideoTest, APlayerThatGoesAwayCountsAsNoVideo) {
  // The installed lookup itself returns null, yet Current() must still give an object that answers
  // false, so the wait runs its full ten seconds.
  RewardedVideoSource::Install([]() -> IRewardedVideoSource* { return nullptr; });
  EXPECT_FALSE(RewardedVideoSource::Current().IsgetVideo(0));
  NoAdvertTip::Install(nullptr);
  Start();
  EXPECT_EQ(tips, 0) << "no tips manager, no tip";
  RunUntil(10);
  EXPECT_TRUE(called_at);
}

}  // namespace
}  // namespace game
