#pragma once
// The whole persistent state of the player, one record per process.
//
// Plain fields: reading or assigning one has no side effect. Parts that
// change a balance or a level announce it themselves. A default-constructed
// record holds zero values (0, false, no list, no text, DateTime::MinValue()),
// which is what a member missing from the save file reads as; the starting
// state of a new player is GetDefaultSaveData().

#include <optional>
#include <string>
#include <vector>

#include "core/plant_save_data.h"
#include "platform/runtime/date_time.h"

namespace game {

struct SaveDataCom {
  // The board: entry i is the unit on slot i, or empty.
  std::optional<std::vector<std::optional<PlantSaveData>>> PlantList;
  bool MuteBgm = false;
  bool MuteEffect = false;
  bool VibrateState = false;
  std::optional<std::vector<double>> BeiList;  // price multiplier per unit index
  std::optional<std::vector<int>> ExtraGuns;   // unit indices waiting to fall as boxes, first in first out
  platform::DateTime LastSignInDay;
  platform::DateTime LastGetVideoRewardDay;
  platform::DateTime LastGetMergeRewardDay;
  platform::DateTime LastOpenGameTime;  // latest run of the daily reset
  platform::DateTime LastQuitGameTime;  // latest save on quit or focus loss
  platform::DateTime LastWatchAdTime;
  platform::DateTime LastRotateWheelTime;
  platform::DateTime LastShouLimitCoinTime;
  platform::DateTime LastClickGetDiamondTime;
  platform::DateTime LastWatchAdGiveGubTime;
  int CurDayGetDianmondCount = 0;
  int CurDayLastLimitCoinTimes = 0;
  int AdGiftIndex = 0;
  int CurDayLastRotateWheelTimes = 0;
  bool WeatherGuide = false;
  int WeatherGuideStep = 0;
  bool CombineGuide = false;
  int CombineGuideStep = 0;
  int NowStep = 0;
  int ShootingNowStep = 0;
  int SignInTimes = 0;
  int DiamondNum = 0;
  double CoinsNum = 0;
  int PlayerLevel = 0;
  int PlayerExp = 0;
  int MaxGunLevel = 0;
  int WatchAdTimes = 0;
  float speed = 0;
  float income = 0;
  int Card1Level = 0;
  int Card2Level = 0;
  bool IsSpeedTimeInfinite = false;
  float LastSpeedTime = 0;
  float LastIncomeTime = 0;
  bool isInWheelIncome = false;
  int NeedSendGunNum = 0;
  int NowRandomGun = 0;
  int HeadIcon = 0;
  std::optional<std::string> PlayerName;
  int RewardAdTimes = 0;
  int VIPLevel = 0;
  float RMB_Number = 0;  // cash balance in yuan
  bool OpenMobleDebug = false;
  std::optional<std::string> NowCity;
  std::optional<std::string> NowCityId;
  std::optional<std::string> Weather24H;
  platform::DateTime Weather24HGetTime;
  std::optional<std::string> WeatherAir;
  std::optional<std::string> Weather15D;
  std::optional<std::string> LifeSuggest;
  platform::DateTime WeatherOtherGetTime;

  friend bool operator==(const SaveDataCom&, const SaveDataCom&) = default;

  // The record of the current runtime's game. The first use loads the save
  // file (SaveManagerCom's read path) and gives an absent PlantList an empty
  // list; later uses return the same object. SaveManagerCom must have created
  // the file before. A new runtime loads it anew.
  static SaveDataCom& Instance();

  // The state a new player starts with.
  static SaveDataCom GetDefaultSaveData();
};

// The members in their declared order, which is also the save file's order;
// `visit(name, field)` for each. Shared by the JSON writer and reader.
template <class Data, class Visitor>
void ForEachSaveField(Data& data, Visitor&& visit) {
  visit("PlantList", data.PlantList);
  visit("MuteBgm", data.MuteBgm);
  visit("MuteEffect", data.MuteEffect);
  visit("VibrateState", data.VibrateState);
  visit("BeiList", data.BeiList);
  visit("ExtraGuns", data.ExtraGuns);
  visit("LastSignInDay", data.LastSignInDay);
  visit("LastGetVideoRewardDay", data.LastGetVideoRewardDay);
  visit("LastGetMergeRewardDay", data.LastGetMergeRewardDay);
  visit("LastOpenGameTime", data.LastOpenGameTime);
  visit("LastQuitGameTime", data.LastQuitGameTime);
  visit("LastWatchAdTime", data.LastWatchAdTime);
  visit("LastRotateWheelTime", data.LastRotateWheelTime);
  visit("LastShouLimitCoinTime", data.LastShouLimitCoinTime);
  visit("LastClickGetDiamondTime", data.LastClickGetDiamondTime);
  visit("LastWatchAdGiveGubTime", data.LastWatchAdGiveGubTime);
  visit("CurDayGetDianmondCount", data.CurDayGetDianmondCount);
  visit("CurDayLastLimitCoinTimes", data.CurDayLastLimitCoinTimes);
  visit("AdGiftIndex", data.AdGiftIndex);
  visit("CurDayLastRotateWheelTimes", data.CurDayLastRotateWheelTimes);
  visit("WeatherGuide", data.WeatherGuide);
  visit("WeatherGuideStep", data.WeatherGuideStep);
  visit("CombineGuide", data.CombineGuide);
  visit("CombineGuideStep", data.CombineGuideStep);
  visit("NowStep", data.NowStep);
  visit("ShootingNowStep", data.ShootingNowStep);
  visit("SignInTimes", data.SignInTimes);
  visit("DiamondNum", data.DiamondNum);
  visit("CoinsNum", data.CoinsNum);
  visit("PlayerLevel", data.PlayerLevel);
  visit("PlayerExp", data.PlayerExp);
  visit("MaxGunLevel", data.MaxGunLevel);
  visit("WatchAdTimes", data.WatchAdTimes);
  visit("speed", data.speed);
  visit("income", data.income);
  visit("Card1Level", data.Card1Level);
  visit("Card2Level", data.Card2Level);
  visit("IsSpeedTimeInfinite", data.IsSpeedTimeInfinite);
  visit("LastSpeedTime", data.LastSpeedTime);
  visit("LastIncomeTime", data.LastIncomeTime);
  visit("isInWheelIncome", data.isInWheelIncome);
  visit("NeedSendGunNum", data.NeedSendGunNum);
  visit("NowRandomGun", data.NowRandomGun);
  visit("HeadIcon", data.HeadIcon);
  visit("PlayerName", data.PlayerName);
  visit("RewardAdTimes", data.RewardAdTimes);
  visit("VIPLevel", data.VIPLevel);
  visit("RMB_Number", data.RMB_Number);
  visit("OpenMobleDebug", data.OpenMobleDebug);
  visit("NowCity", data.NowCity);
  visit("NowCityId", data.NowCityId);
  visit("Weather24H", data.Weather24H);
  visit("Weather24HGetTime", data.Weather24HGetTime);
  visit("WeatherAir", data.WeatherAir);
  visit("Weather15D", data.Weather15D);
  visit("LifeSuggest", data.LifeSuggest);
  visit("WeatherOtherGetTime", data.WeatherOtherGetTime);
}

}  // namespace game
