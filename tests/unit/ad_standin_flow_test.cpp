// A panel's video request end to end on the desktop stand-in: the hub, the
// ad client and the placeholder video, on virtual time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_data_com.h"
#include "platform/native/ad_standin.h"
#include "platform/runtime/time.h"
#include "platform/ui/event_system.h"
#include "support/ads_fixture.h"
#include "support/test_settings.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

class StandinFlowTest : public testing::AdsFixture {
 protected:
  StandinFlowTest() : AdsFixture(testing::AdSdkKind::Standin) {}

  platform::Vec2 CenterOf(const platform::Node& node) {
    return node.LocalToWorld().Apply((platform::Vec2{0.5f, 0.5f} - node.rect.pivot) * node.Size());
  }
  void Tap(platform::Vec2 at) {
    platform::EventSystem& events = platform::EventSystem::Current();
    events.PointerDown(1, at);
    events.PointerUp(1, at);
  }
};

TEST_F(StandinFlowTest, TheVideoCoversTheGameStopsItsClockAndItsClosePaysThePanel) {
  Advance(2.2);
  ASSERT_TRUE(client->IsgetVideo(0));

  hub->ShowVideo(8);
  platform::StandinVideoPlayer* video = platform::AdStandin::Current()->ShowingVideo();
  ASSERT_NE(video, nullptr);
  Frames(1);
  EXPECT_EQ(platform::Time::TimeScale(), 0);
  const double game_time = platform::Time::GameTime();

  Advance(5);
  ASSERT_TRUE(video->CloseVisible());
  EXPECT_EQ(platform::Time::GameTime(), game_time);
  EXPECT_TRUE(events.entries.empty());
  Tap(CenterOf(*video->GetNode()->Find("btn_Close")));
  Frames(1);

  EXPECT_EQ(platform::Time::TimeScale(), 1);
  EXPECT_EQ(events.entries, (Strings{"FreshVIP", "UnlockPanelAdCallBack"}));
  EXPECT_EQ(reports.calls, (Strings{"Combo_WatchAdForUnlockPanel"}));
  EXPECT_EQ(SaveDataCom::Instance().RewardAdTimes, 1);
  EXPECT_EQ(platform::AdStandin::Current()->ShowingVideo(), nullptr);
  EXPECT_FALSE(client->IsgetVideo(0));
  EXPECT_EQ(tips, 0);

  Advance(2.1);
  EXPECT_TRUE(client->IsgetVideo(0));
}

TEST_F(StandinFlowTest, FailingLoadsAreRetriedUntilOneSucceeds) {
  game::Settings failing = testsupport::TestSettings();
  failing.ads.standin.fail_rate = 1;
  game::Settings::SetCurrent(failing);
  const std::shared_ptr<platform::AdStandin> standin = platform::AdStandin::Current();

  Frames(2);  // the first request, at 0.1 s
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(standin->PendingLoads(), 1u) << round;
    Advance(2.1);  // the error arrived at 2.15 s after the request
    EXPECT_EQ(standin->PendingLoads(), 0u) << round;
    EXPECT_FALSE(client->IsgetVideo(0));
    hub->ShowVideo(4);
    Advance(4.9);
    EXPECT_EQ(standin->PendingLoads(), 0u) << round;
    Frames(1);  // 5 s after the error: asked again
  }
  EXPECT_EQ(tips, 3);

  // The request under way was made while loads failed; the next one loads.
  game::Settings::SetCurrent(testsupport::TestSettings());
  Advance(2.1);
  EXPECT_FALSE(client->IsgetVideo(0));
  Advance(5 + 2.1);
  EXPECT_TRUE(client->IsgetVideo(0));
}

}  // namespace
}  // namespace game
