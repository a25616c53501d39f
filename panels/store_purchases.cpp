/*
 * Takes the price of a purchase from the wallet, reports it, and keeps the two card levels in the
 * save data. The payment functions do not check the balance, so the caller compares it with the
 * price first. Reports go out only if a log manager already exists; the payment itself does not
 * depend on one.
 */
#include "panels/store_purchases.h"

#include <limits>

#include "board/compose_game_controller.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/wallet.h"
#include "reporting/log_server_manager.h"

namespace game {

std::int32_t ReportedInt32(double value) {
  constexpr double kLowest = std::numeric_limits<std::int32_t>::lowest();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Converting a double outside the 32-bit range is undefined in C++, so the range is tested
  // first. The negated form also catches NaN, which fails both comparisons: 3e9 and NaN both give
  // -2147483648, while 12.9 gives 12.
  if (!(value >= kLowest && value <= kHighest)) return std::numeric_limits<std::int32_t>::lowest();
  return static_cast<std::int32_t>(value);
}

void PayCoins(double price, const std::string& method) {
  // The coins are taken before the report, which therefore carries the balance left after the
  // payment.
  Wallet::AddCoins(-price);
  if (LogServerManager* log = LogServerManager::ExistingInstance()) {
    log->gt_cost_coins("金币", method, ReportedInt32(-price), ReportedInt32(SaveDataCom::Instance().CoinsNum));
  }
}

void PayDiamonds(int price, const std::string& method) {
  Wallet::AddDiamond(-price);
  if (LogServerManager* log = LogServerManager::ExistingInstance()) {
    log->gt_cost_coins("钻石", method, -price, SaveDataCom::Instance().DiamondNum);
  }
}

void ReportShopTrade(const std::string& itemType, const std::string& itemName, const std::string& coinType,
                     double cost) {
  if (LogServerManager* log = LogServerManager::ExistingInstance()) {
    log->gt_shoptrade(itemType, itemName, coinType, ReportedInt32(cost), 1, kOrdinaryShop);
  }
}

const std::vector<CardBuffInfo>& CardRows(int card) {
  const GameManager& game = *GameManager::Instance();
  // Any number other than 1 selects the discount card.
  return card == 1 ? game.card1List : game.card2List;
}

int CardLevel(int card) {
  const SaveDataCom& save = SaveDataCom::Instance();
  return card == 1 ? save.Card1Level : save.Card2Level;
}

double CardPrice(const CardBuffInfo& row) { return GameManager::GetDouble(row.price); }

void RaiseCardLevel(int card) {
  SaveDataCom& save = SaveDataCom::Instance();
  if (card == 1) {
    ++save.Card1Level;
    ComEventCenter::Broadcast<ComEventTypeEnum::FreshIncome>();
    return;
  }
  // The level rises first, so that the discount is recomputed from the new value and is ready when
  // FreshBuyGun goes out.
  ++save.Card2Level;
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->GetFreshDiscount();
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshBuyGun>();
}

}  // namespace game
