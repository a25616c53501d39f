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
#include "platform/runtime/field_list.h"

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
  // The sector of a wheel spin paid for and not yet handed out (a run that
  // ended mid-spin); no value otherwise.
  std::optional<int> PendingWheelPrize;

  // The members in their file order, which the JSON writer and reader both walk.
  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("PlantList", &SaveDataCom::PlantList), platform::FieldOf("MuteBgm", &SaveDataCom::MuteBgm),
        platform::FieldOf("MuteEffect", &SaveDataCom::MuteEffect),
        platform::FieldOf("VibrateState", &SaveDataCom::VibrateState),
        platform::FieldOf("BeiList", &SaveDataCom::BeiList), platform::FieldOf("ExtraGuns", &SaveDataCom::ExtraGuns),
        platform::FieldOf("LastSignInDay", &SaveDataCom::LastSignInDay),
        platform::FieldOf("LastGetVideoRewardDay", &SaveDataCom::LastGetVideoRewardDay),
        platform::FieldOf("LastGetMergeRewardDay", &SaveDataCom::LastGetMergeRewardDay),
        platform::FieldOf("LastOpenGameTime", &SaveDataCom::LastOpenGameTime),
        platform::FieldOf("LastQuitGameTime", &SaveDataCom::LastQuitGameTime),
        platform::FieldOf("LastWatchAdTime", &SaveDataCom::LastWatchAdTime),
        platform::FieldOf("LastRotateWheelTime", &SaveDataCom::LastRotateWheelTime),
        platform::FieldOf("LastShouLimitCoinTime", &SaveDataCom::LastShouLimitCoinTime),
        platform::FieldOf("LastClickGetDiamondTime", &SaveDataCom::LastClickGetDiamondTime),
        platform::FieldOf("LastWatchAdGiveGubTime", &SaveDataCom::LastWatchAdGiveGubTime),
        platform::FieldOf("CurDayGetDianmondCount", &SaveDataCom::CurDayGetDianmondCount),
        platform::FieldOf("CurDayLastLimitCoinTimes", &SaveDataCom::CurDayLastLimitCoinTimes),
        platform::FieldOf("AdGiftIndex", &SaveDataCom::AdGiftIndex),
        platform::FieldOf("CurDayLastRotateWheelTimes", &SaveDataCom::CurDayLastRotateWheelTimes),
        platform::FieldOf("WeatherGuide", &SaveDataCom::WeatherGuide),
        platform::FieldOf("WeatherGuideStep", &SaveDataCom::WeatherGuideStep),
        platform::FieldOf("CombineGuide", &SaveDataCom::CombineGuide),
        platform::FieldOf("CombineGuideStep", &SaveDataCom::CombineGuideStep),
        platform::FieldOf("NowStep", &SaveDataCom::NowStep),
        platform::FieldOf("ShootingNowStep", &SaveDataCom::ShootingNowStep),
        platform::FieldOf("SignInTimes", &SaveDataCom::SignInTimes),
        platform::FieldOf("DiamondNum", &SaveDataCom::DiamondNum),
        platform::FieldOf("CoinsNum", &SaveDataCom::CoinsNum),
        platform::FieldOf("PlayerLevel", &SaveDataCom::PlayerLevel),
        platform::FieldOf("PlayerExp", &SaveDataCom::PlayerExp),
        platform::FieldOf("MaxGunLevel", &SaveDataCom::MaxGunLevel),
        platform::FieldOf("WatchAdTimes", &SaveDataCom::WatchAdTimes), platform::FieldOf("speed", &SaveDataCom::speed),
        platform::FieldOf("income", &SaveDataCom::income), platform::FieldOf("Card1Level", &SaveDataCom::Card1Level),
        platform::FieldOf("Card2Level", &SaveDataCom::Card2Level),
        platform::FieldOf("IsSpeedTimeInfinite", &SaveDataCom::IsSpeedTimeInfinite),
        platform::FieldOf("LastSpeedTime", &SaveDataCom::LastSpeedTime),
        platform::FieldOf("LastIncomeTime", &SaveDataCom::LastIncomeTime),
        platform::FieldOf("isInWheelIncome", &SaveDataCom::isInWheelIncome),
        platform::FieldOf("NeedSendGunNum", &SaveDataCom::NeedSendGunNum),
        platform::FieldOf("NowRandomGun", &SaveDataCom::NowRandomGun),
        platform::FieldOf("HeadIcon", &SaveDataCom::HeadIcon),
        platform::FieldOf("PlayerName", &SaveDataCom::PlayerName),
        platform::FieldOf("RewardAdTimes", &SaveDataCom::RewardAdTimes),
        platform::FieldOf("VIPLevel", &SaveDataCom::VIPLevel),
        platform::FieldOf("RMB_Number", &SaveDataCom::RMB_Number),
        platform::FieldOf("OpenMobleDebug", &SaveDataCom::OpenMobleDebug),
        platform::FieldOf("NowCity", &SaveDataCom::NowCity), platform::FieldOf("NowCityId", &SaveDataCom::NowCityId),
        platform::FieldOf("Weather24H", &SaveDataCom::Weather24H),
        platform::FieldOf("Weather24HGetTime", &SaveDataCom::Weather24HGetTime),
        platform::FieldOf("WeatherAir", &SaveDataCom::WeatherAir),
        platform::FieldOf("Weather15D", &SaveDataCom::Weather15D),
        platform::FieldOf("LifeSuggest", &SaveDataCom::LifeSuggest),
        platform::FieldOf("WeatherOtherGetTime", &SaveDataCom::WeatherOtherGetTime),
        platform::FieldOf("PendingWheelPrize", &SaveDataCom::PendingWheelPrize));
  }

  friend bool operator==(const SaveDataCom&, const SaveDataCom&) = default;

  // The record of the current runtime's game, as the save manager loaded it
  // when it was made (SaveManagerCom::Awake). Reading it touches no file; a
  // read before the save manager exists is a programming error. A new
  // runtime loads it anew.
  static SaveDataCom& Instance();

  // The state a new player starts with.
  static SaveDataCom GetDefaultSaveData();
};

}  // namespace game
