/*
 * Holds the tuning data and the money operations that screens share. Waking loads the tables,
 * registers two advert listeners and installs the press gate; starting applies the daily reset.
 * Revenue is worked out from the saved plants, the unit table and the income cards, and it feeds
 * the one-hour offer. The two listeners credit nothing themselves: they broadcast the reward for
 * others to handle.
 */
#include "core/game_manager.h"

#include "core/cash_reward.h"
#include "core/com_event_center.h"
#include "core/game_context.h"
#include "core/money_text.h"
#include "core/revenue.h"
#include "core/save_data_com.h"
#include "core/save_data_daily_reset.h"
#include "core/tables/json_tables.h"
#include "core/tables/table_lookups.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_event_listener.h"

namespace game {

std::string& GameManager::sceneName() { return GameContext::Current().sceneName; }

void GameManager::Awake() {
  isCanClick = true;
  Config = LoadConfiguration();
  gunPropertyDatas = LoadGunPropertyTable();
  totleCard = LoadCardBuffTable();
  card1List = SelectCardRows(totleCard, 1);
  card2List = SelectCardRows(totleCard, 2);
  // Registered after the tables are loaded, because GetOneHourGold may compute the revenue from
  // them.
  subscriptions_.Add<ComEventTypeEnum::WatchAdToGetGole>(this, &GameManager::GetOneHourGold);
  subscriptions_.Add<ComEventTypeEnum::WatchADToGetDiamond_Tips>(this, &GameManager::WatchADToGetDiamond);
  platform::Runtime::Current().SetTargetFrameRate(60);
  platform::Log::SetEnabled(false);
  // Press handlers wait while a merge animation runs.
  platform::UIEventListener::SetPressGate([] {
    // Looked up on each press instead of capturing this, so the gate can outlive the manager; with
    // no manager, presses pass.
    const GameManager* manager = ExistingInstance();
    return !manager || manager->isCanClick;
  });
}

void GameManager::Start() { ResetInNewDay(); }

// Ends the listeners at this point, without waiting for the member's destructor. Unlike that
// destructor, Clear can throw here when a removal fails.
void GameManager::OnDestroy() { subscriptions_.Clear(); }

std::string GameManager::GetString(double money) { return game::GetString(money); }

double GameManager::GetDouble(std::string_view money) { return game::GetDouble(money); }

double GameManager::FreshRevenue() const {
  std::vector<std::string_view> profits;
  // Without a plant list the profits stay empty, and empty slots in the list add nothing.
  if (const auto& plants = SaveDataCom::Instance().PlantList) {
    for (const auto& entry : *plants) {
      if (entry) profits.push_back(RowAt(gunPropertyDatas, entry->Id, "Data/GunsProperty").profitPerSecond);
    }
  }
  std::vector<std::string_view> discounts;
  for (const CardBuffInfo& row : card1List) discounts.push_back(row.discount);
  return game::FreshRevenue(profits, SaveDataCom::Instance().Card1Level, discounts);
}

double GameManager::OfferOneHourGold() {
  OfferedHourGold = OneHourGoldCoins(FreshRevenue());
  return *OfferedHourGold;
}

void GameManager::GetOneHourGold() {
  // The offer stays set after it is announced, so a later event repeats the same sum until the
  // card makes a new offer.
  const double coins = OfferedHourGold ? *OfferedHourGold : OneHourGoldCoins(FreshRevenue());
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(0, coins);
}

void GameManager::WatchADToGetDiamond() {
  ComEventCenter::Broadcast<ComEventTypeEnum::addRewardParPanel>(SaveDataCom::Instance().CurDayGetDianmondCount, 0.0);
}

bool GameManager::TryGetMoney() { return TryGetMoney(AddNum); }

bool GameManager::TryGetMoney(float& value) {
  return game::TryGetMoney(
      SaveDataCom::Instance().RMB_Number, [](float min, float max) { return platform::Random::Range(min, max); },
      value);
}

void GameManager::ResetInNewDay() { ApplyDailyReset(SaveDataCom::Instance(), platform::DateTime::Now()); }

}  // namespace game
