/*
 * Changes the balances in the SaveDataCom record first and broadcasts afterwards, so a listener
 * that reads the record sees the new value. Gaining a level takes two calls: AddExp reports that
 * the threshold is reached, and LevelUp then takes the cost.
 */
#include "core/wallet.h"

#include "core/com_event_center.h"
#include "core/save_data_com.h"

namespace game {

void Wallet::AddCoins(double coin) {
  AddCoinsSilently(coin);
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshCoins>();
  if (coin > 0) ComEventCenter::Broadcast<ComEventTypeEnum::FreshBuyGun>();
}

void Wallet::AddDiamond(int diamond) {
  AddDiamondSilently(diamond);
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshDiamond>();
}

void Wallet::AddCoinsSilently(double coin) { SaveDataCom::Instance().CoinsNum += coin; }

void Wallet::AddDiamondSilently(int diamond) { SaveDataCom::Instance().DiamondNum += diamond; }

// A float sum rounded once through double equals the float sum, so both
// kinds of caller keep their exact balance.
void Wallet::AddCash(double yuan) {
  float& balance = SaveDataCom::Instance().RMB_Number;
  balance = static_cast<float>(static_cast<double>(balance) + yuan);
}

bool Wallet::AddExp(int exp, int levelUpExp) {
  SaveDataCom& save = SaveDataCom::Instance();
  save.PlayerExp += exp;
  // The sum stays stored even when true comes back: 90 plus 20 against 100 leaves 110 for LevelUp
  // to reduce.
  if (save.PlayerExp >= levelUpExp) return true;
  ComEventCenter::Broadcast<ComEventTypeEnum::FreshExp>(
      static_cast<float>(save.PlayerExp) / static_cast<float>(levelUpExp), false);
  return false;
}

void Wallet::LevelUp(int levelUpExp) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Only the cost is taken, so the surplus carries over: 110 - 100 leaves 10.
  save.PlayerExp -= levelUpExp;
  save.PlayerLevel += 1;
}

}  // namespace game
