/*
 * Offers the next unbought level of one of the two boost cards and sells it for coins. OnEnter
 * picks the card, and Offer fills the labels and leaves the price text in costMoney. BuyItem works
 * from costMoney and randomIndex alone, so OnEnter has to run before the buy button is of use.
 */
#include "panels/store_pop_panel.h"

#include <vector>

#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"
#include "panels/feature_panel_parts.h"
#include "panels/store_purchases.h"
#include "panels/tips_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"

namespace game {
namespace {

// The level counts the rows bought, so with 10 rows level 9 still has the row at index 9 to sell,
// and level 10 has none.
bool Complete(int card) { return CardLevel(card) >= static_cast<int>(CardRows(card).size()); }

}  // namespace

void StorePopPanel::Awake() {
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  if (getBtn) getBtn->onClick.AddListener([this] { BuyItem(); });
}

void StorePopPanel::OnEnter() {
  PanelBase::OnEnter();
  // A finished card gives way to the other one; chance decides when neither or both are finished.
  if (Complete(1) && !Complete(2)) {
    randomIndex = 1;
  } else if (Complete(2) && !Complete(1)) {
    randomIndex = 0;
  } else {
    randomIndex = platform::Random::Range(0, 2);
  }
  Offer(randomIndex == 0 ? 1 : 2);
}

void StorePopPanel::Offer(int card) {
  const CardBuffInfo& row = RowAt(CardRows(card), CardLevel(card), "Data/CardBuffInfo");
  const bool engineer = card == 2;
  SetLabel(nameText, PanelManager::Instance()->GetStrLanguage(row.name));
  if (platform::Image* person = personImage.Get()) person->sprite = engineer ? engineerPic : salesmanPic;
  ShowElement(engineerDescript.Get(), engineer);
  ShowElement(salesManDescript.Get(), !engineer);
  SetLabel(engineer ? engineerAddCountText : salesManAddCountText, row.discount + "%");
  costMoney = row.price;
  SetLabel(getBtnCoustCount, row.price);
}

void StorePopPanel::BuyItem() {
  platform::Log::Error("购买东西");
  // The popup closes whatever the purchase meets, a malformed price included.
  struct CloseAfter {
    StorePopPanel* panel;
    ~CloseAfter() { panel->Close(); }
  } closeAfter{this};
  // The price is parsed before any coin moves, so a text that fails to parse leaves the balance
  // and the card level untouched.
  const double price = GameManager::GetDouble(costMoney);
  if (SaveDataCom::Instance().CoinsNum >= price) {
    PayCoins(price, "购买特权");
    PlayEffect(AudioType::StoreBuy);
    RaiseCardLevel(randomIndex == 0 ? 1 : 2);
    ComEventCenter::Broadcast<ComEventTypeEnum::BuyStorePopItem>();
  } else {
    TipsManager::Instance()->TipsAd(TipsType::NoCoins);
    PlayEffect(AudioType::BuyFail);
  }
}

void StorePopPanel::Close() {
  PlayEffect(AudioType::Click);
  PopTopPanel();
}

}  // namespace game
