#pragma once
// Labels of the main screen that follow fixed formats.

#include <string>

namespace game {

// "mm:ss" of the whole seconds left on the speed boost.
std::string SpeedCountdownLabel(float secondsLeft);
// "￥" and the cash balance rounded to two decimals, without trailing zeros.
std::string CashBalanceLabel(float yuan);
// Whether a pending cash amount may be added: the balance must stay below 19.5.
bool CanAddCash(float balance, float pending);

}  // namespace game
