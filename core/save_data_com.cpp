/*
 * Hands out the player record held by the current game context and builds the starting state of a
 * new player. Instance returns a reference to the shared record, so a change made through it is
 * seen by later readers, while GetDefaultSaveData returns a separate value and leaves the shared
 * record alone.
 */
#include "core/save_data_com.h"

#include <memory>

#include "core/game_context.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

// 2019-01-01 00:00:00, with no time zone: the "never yet" of most date fields.
const platform::DateTime kNeverYet(2019, 1, 1);

}  // namespace

SaveDataCom& SaveDataCom::Instance() {
  const std::unique_ptr<SaveDataCom>& record = GameContext::Current().saveData;
  if (!record) throw platform::ProgrammingError("the player record is read before the save manager loaded it");
  return *record;
}

SaveDataCom SaveDataCom::GetDefaultSaveData() {
  // Fields not set below keep their zero values, and the lists stay absent, not empty;
  // SaveManagerCom::Awake creates PlantList after loading.
  SaveDataCom data;
  data.VibrateState = true;
  data.LastSignInDay = kNeverYet;
  data.LastGetVideoRewardDay = kNeverYet;
  data.LastGetMergeRewardDay = kNeverYet;
  data.LastOpenGameTime = kNeverYet;
  data.LastQuitGameTime = kNeverYet;
  data.LastWatchAdTime = kNeverYet;
  data.LastRotateWheelTime = kNeverYet;
  data.LastShouLimitCoinTime = kNeverYet;
  data.LastClickGetDiamondTime = kNeverYet;
  data.LastWatchAdGiveGubTime = platform::DateTime::MinValue();
  data.CurDayGetDianmondCount = 10;
  data.CurDayLastLimitCoinTimes = 10;
  data.AdGiftIndex = 1;
  data.CurDayLastRotateWheelTimes = 3;
  data.CoinsNum = 20000;
  data.PlayerLevel = 1;
  data.MaxGunLevel = 1;
  data.speed = 1;
  data.income = 1;
  data.NowRandomGun = 1;
  data.HeadIcon = 1;
  data.PlayerName = "";
  data.Weather24H = "";
  data.Weather24HGetTime = kNeverYet;
  data.WeatherAir = "";
  data.Weather15D = "";
  data.LifeSuggest = "";
  data.WeatherOtherGetTime = kNeverYet;
  return data;
}

}  // namespace game
