// The game manager with the packaged tables: start-up, listeners, revenue,
// the two video rewards and the cash ladder through the player state.

#include "core/game_manager.h"

#include <gtest/gtest.h>

#include "core/com_event_center.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_event_listener.h"
#include "support/reward_announcements.h"
#include "support/scripted_random_source.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

// Runs the game manager on the tables in the source tree's data directory. SetUp puts the
// settings, the data root and the save manager in place before it makes the manager, then
// subscribes a recorder to the reward event. The tests edit the shared SaveDataCom record
// directly, call the manager or broadcast a video event, and read the result from the return
// value, the manager's fields or the recorder.
class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    // SaveDataCom::Instance() throws until a save manager has loaded the record, so this one is
    // made first.
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    manager = platform::Node::Create("GameManager")->AddComponent<GameManager>();
    subscriptions.Add<ComEventTypeEnum::addRewardParPanel>(&rewards, &testing::RewardAnnouncements::OnReward);
  }
  // The manager turns logging off as it starts, and that switch is process-wide, so it is turned
  // on again for the tests that follow.
  void TearDown() override {
    subscriptions.Clear();
    platform::Log::SetEnabled(true);
  }

  // Members are destroyed in reverse order, so the home outlives the runtime and everything the
  // runtime still holds.
  TempHome home;
  platform::Runtime runtime;
  GameManager* manager = nullptr;
  testing::RewardAnnouncements rewards;
  EventSubscriptions subscriptions;
};

TEST_F(GameManagerTest, StartUpLoadsTablesSplitsCardsAndAsksForSixtyFrames) {
  EXPECT_EQ(manager->gunPropertyDatas.size(), 40u);
  ASSERT_FALSE(manager->card1List.empty());
  ASSERT_FALSE(manager->card2List.empty());
  // Together with the two loops below, this shows that the split loses no card and puts none on
  // the wrong list.
  EXPECT_EQ(manager->card1List.size() + manager->card2List.size(), manager->totleCard.size());
  for (const CardBuffInfo& row : manager->card1List) EXPECT_EQ(row.card1, "1");
  for (const CardBuffInfo& row : manager->card2List) EXPECT_EQ(row.card1, "2");
  EXPECT_GT(manager->Config.MaxVIP, 0);
  EXPECT_EQ(runtime.TargetFrameRate(), 60);
  EXPECT_FALSE(platform::Log::Enabled());
  EXPECT_TRUE(manager->isCanClick);
  EXPECT_TRUE(manager->NotOrganic);
}

TEST_F(GameManagerTest, PressesWaitWhileClicksAreBarred) {
  EXPECT_TRUE(platform::UIEventListener::PressesAllowed());
  // Only the flag changes and no call follows, so the listener must read it at the moment it is
  // asked.
  manager->isCanClick = false;
  EXPECT_FALSE(platform::UIEventListener::PressesAllowed());
}

TEST_F(GameManagerTest, TheFirstManagerStaysTheInstanceAndSurvives) {
  EXPECT_EQ(GameManager::Instance(), manager);
  auto* second = platform::Node::Create("Another")->AddComponent<GameManager>();
  EXPECT_NE(second, manager);
  EXPECT_EQ(GameManager::Instance(), manager);
  EXPECT_TRUE(runtime.Scenes().IsSurvivor(manager->GetNode()));
}

TEST_F(GameManagerTest, RevenueSumsTheBoardAndAppliesTheIncomeCard) {
  SaveDataCom& save = SaveDataCom::Instance();
  // The board has 20 slots, and the empty ones add nothing. The number in PlantSaveData picks the
  // table row and the slot does not matter, so slots 3 and 7 earn what rows 0 and 2 give.
  save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
  (*save.PlantList)[3] = PlantSaveData(0);
  (*save.PlantList)[7] = PlantSaveData(2);
  const double sum =
      std::stod(manager->gunPropertyDatas[0].profitPerSecond) + std::stod(manager->gunPropertyDatas[2].profitPerSecond);
  save.Card1Level = 0;
  EXPECT_DOUBLE_EQ(manager->FreshRevenue(), sum);

  save.Card1Level = 1000;  // beyond the rows: the last row applies
  const float last = std::stof(manager->card1List.back().discount);
  // The card's discount is a percentage added to the income: a value of 20 would give a factor of
  // 1.2. The factor is worked out in float here, since EXPECT_DOUBLE_EQ leaves almost no room for
  // a different rounding.
  EXPECT_DOUBLE_EQ(manager->FreshRevenue(), sum * (1.0f + last * 0.01f));

  (*save.PlantList)[9] = PlantSaveData(40);  // no such unit
  // The 40 rows have indexes 0 to 39, so 40 is the first one outside. The whole sum fails rather
  // than leaving that unit out.
  EXPECT_THROW(manager->FreshRevenue(), platform::ProgrammingError);
}

TEST_F(GameManagerTest, VideoRewardsAnnounceThePendingAmounts) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
  (*save.PlantList)[0] = PlantSaveData(1);
  save.Card1Level = 0;
  ComEventCenter::Broadcast<ComEventTypeEnum::WatchAdToGetGole>();
  EXPECT_EQ(rewards.count, 1);
  EXPECT_EQ(rewards.last_diamonds, 0);
  // Revenue is per second, so an hour is 3600 times it.
  EXPECT_DOUBLE_EQ(rewards.last_coins, manager->FreshRevenue() * 3600) << "no card offered: an hour now";

  // The card's offer is what its video pays, though the board grew since.
  const double offered = manager->OfferOneHourGold();
  EXPECT_DOUBLE_EQ(offered, manager->FreshRevenue() * 3600);
  (*save.PlantList)[1] = PlantSaveData(5);
  ComEventCenter::Broadcast<ComEventTypeEnum::WatchAdToGetGole>();
  EXPECT_EQ(rewards.count, 2);
  // The board now earns more than when the offer was made, so a fresh calculation would not match
  // the stored offer.
  EXPECT_EQ(rewards.last_coins, offered);

  ComEventCenter::Broadcast<ComEventTypeEnum::WatchADToGetDiamond_Tips>();
  EXPECT_EQ(rewards.count, 3);
  EXPECT_EQ(rewards.last_diamonds, save.CurDayGetDianmondCount);
  EXPECT_EQ(rewards.last_coins, 0);
}

TEST_F(GameManagerTest, ListenersGoWithTheManager) {
  platform::Destroy(manager->GetNode());
  // Destroy takes effect during a frame, so one must run before the manager's listeners are gone.
  // The recorder is still subscribed, so a count of 0 means that nobody answered the broadcast.
  runtime.RunFrame(1.0 / 60);
  ComEventCenter::Broadcast<ComEventTypeEnum::WatchADToGetDiamond_Tips>();
  EXPECT_EQ(rewards.count, 0);
}

TEST_F(GameManagerTest, CashLadderDrawsFromTheBalanceRow) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.RMB_Number = 2.0f;  // the 0.5 - 0.6 row
  // A draw of 0.5 lands in the middle of the row: 0.5 + 0.5 * (0.6 - 0.5) = 0.55.
  platform::ScriptedRandomSource source{0.5};
  platform::ScopedRandomSource installed(source);
  ASSERT_TRUE(manager->TryGetMoney());
  EXPECT_FLOAT_EQ(manager->AddNum, 0.55f);

  // Starts at -1 so that the 0 expected below can only have been written by the call, which clears
  // the amount even when it returns false.
  float value = -1;
  save.RMB_Number = 19.5f;
  EXPECT_FALSE(manager->TryGetMoney(value));
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(manager->AddNum, 0.55f);  // the second form leaves AddNum alone
}

}  // namespace
}  // namespace game
