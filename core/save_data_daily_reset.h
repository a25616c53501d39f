#pragma once
// The daily reset applied to the player state (GameManager's ResetInNewDay
// and the save triggers both run it): on a new day `AdGiftIndex` goes back
// to 1, and `LastOpenGameTime` moves forward to `now`, never back.

#include "core/save_data_com.h"
#include "platform/runtime/date_time.h"

namespace game {

void ApplyDailyReset(SaveDataCom& data, const platform::DateTime& now);

}  // namespace game
