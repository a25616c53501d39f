#pragma once
// The application-wide service every screen reaches: the tuning record, the
// unit table and the boost cards, the money arithmetic, process-wide flags
// and the daily reset. Made with the first screen; survives every screen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cash_type.h"
#include "core/configuration.h"
#include "core/event_subscriptions.h"
#include "core/not_organic.h"
#include "core/tables/table_records.h"
#include "platform/runtime/single_instance.h"

namespace game {

class GameManager : public platform::SingleInstance<GameManager> {
 public:
  // The screen the loading screen loads next, in the current game.
  static std::string& sceneName();

  Configuration Config;
  std::vector<GunPropertyData> gunPropertyDatas;
  std::vector<CardBuffInfo> totleCard;
  std::vector<CardBuffInfo> card1List;
  std::vector<CardBuffInfo> card2List;
  int WhitchAds = 0;
  bool IsPickingUp = false;
  bool isCanClick = true;
  bool OpenOtherPanel = false;
  bool isEnterGame = false;
  eCashType CashRewardType = eCashType::PassLv;
  float AddNum = 0;
  NotOrganicFlag NotOrganic;
  // Coins the not-enough-coins card offered when it last opened.
  std::optional<double> OfferedHourGold;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static std::string GetString(double money);
  static double GetDouble(std::string_view money);
  // The board's coins per second, with the income card.
  double FreshRevenue() const;
  // The not-enough-coins card's offer: an hour of the revenue now. Kept, so
  // its video pays what the card showed even if the board changed meanwhile.
  double OfferOneHourGold();
  // Listener of WatchAdToGetGole: announces the card's last offer (an hour
  // of the revenue now when no card has offered).
  void GetOneHourGold();
  // Listener of WatchADToGetDiamond_Tips.
  void WatchADToGetDiamond();
  // The cash reward ladder: into AddNum, or into `value` leaving AddNum alone.
  bool TryGetMoney();
  bool TryGetMoney(float& value);
  void ResetInNewDay();

 private:
  EventSubscriptions subscriptions_;
};

}  // namespace game
