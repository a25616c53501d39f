// The offer card's video button, through the game's own wiring: the placeholder
// video covers the screen with the clock stopped, and closing it pays the
// card's reward (an hour of revenue announced for the reward popup).

#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "panels/tips_manager.h"
#include "platform/automation/automation_driver.h"
#include "platform/native/ad_standin.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "platform/ui/event_system.h"
#include "support/reward_announcements.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

TEST(VideoOfferFlowTest, TheCardsVideoButtonShowsThePlaceholderAndItsClosePays) {
  game::Settings::SetCurrent(testsupport::TestSettings());
  platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
  // Declared before the runtime, so it is destroyed after it: locals go in reverse order.
  TempHome home;
  platform::Runtime runtime;
  app::RegisterGameComponents(platform::ComponentRegistry::Global());
  app::MakeGameContext(runtime);
  platform::EventSystem::Current();
  // The managers are put on bare nodes by hand; the test loads no scene, which is why the card is
  // later opened by a direct call.
  platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  platform::Node::Create("GameManager")->AddComponent<GameManager>();
  platform::Node::Create("AdManager")->AddComponent<AdManager>();
  // PlantList is itself optional, so it needs a vector before the next line dereferences it. All
  // 20 slots start empty and only slot 0 gets a unit.
  SaveDataCom::Instance().PlantList = std::vector<std::optional<PlantSaveData>>(20);
  (*SaveDataCom::Instance().PlantList)[0] = PlantSaveData(3);
  // The subscription keeps a pointer to this listener, so the listener is declared first and
  // outlives it.
  testing::RewardAnnouncements rewards;
  EventSubscriptions subscriptions;
  subscriptions.Add<ComEventTypeEnum::addRewardParPanel>(&rewards, &testing::RewardAnnouncements::OnReward);

  platform::AutomationDriver driver(runtime, 0.05);
  driver.Advance(2.5);  // the stand-in's first video has loaded
  TipsManager::Instance()->TipsAd(TipsType::NoCoins);
  driver.Frames(1);
  driver.Click("TipsManager/TipsAd/Card/Adbtn");

  platform::StandinVideoPlayer* video = platform::AdStandin::Current()->ShowingVideo();
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(platform::Time::TimeScale(), 0);
  // Read once the video is up. With the time scale at 0 the clock gains nothing over the 5.1
  // seconds, so the two readings can be compared exactly.
  const double game_time = platform::Time::GameTime();
  driver.Advance(5.1);
  EXPECT_EQ(platform::Time::GameTime(), game_time);
  // Showing the video pays nothing by itself; the reward comes only after the close button.
  EXPECT_EQ(rewards.count, 0);

  driver.Click("StandinVideo/btn_Close");
  driver.Frames(1);
  EXPECT_EQ(platform::Time::TimeScale(), 1);
  // Exactly one announcement: a second would mean a double payment, and with none the last_ values
  // below would mean nothing.
  ASSERT_EQ(rewards.count, 1);
  EXPECT_EQ(rewards.last_diamonds, 0);
  // Revenue per second times the 3600 seconds of an hour: 10 a second would pay 36000.
  EXPECT_DOUBLE_EQ(rewards.last_coins, GameManager::Instance()->FreshRevenue() * 3600);
  subscriptions.Clear();
}

}  // namespace
}  // namespace game
