#pragma once
// A player state with a value of every kind the save file holds: empty and
// filled board slots, date-times of all three kinds (local ones with an
// offset and fractions), shortest-form floats and doubles, strings that need
// escaping, CJK text and absent texts and lists. Its file form is committed
// under tests/unit/fixtures/save/.
//
// Local values carry the UTC offset of the clock installed when they are
// written: install a ManualWallClock at FixedStateUtcOffset() around
// encoding and decoding.

#include "core/save_data_com.h"
#include "platform/runtime/date_time.h"

namespace game {

inline platform::TimeSpan FixedStateUtcOffset() { return platform::TimeSpan::FromHours(8); }

inline SaveDataCom FixedSaveState() {
  using platform::DateTime;
  using platform::DateTimeKind;
  const DateTime neverYet(2019, 1, 1);
  auto local = [](int y, int mo, int d, int h, int mi, int s) {
    return DateTime(y, mo, d, h, mi, s, 0, DateTimeKind::Local);
  };
  auto plant = [](int id, DateTime activated) {
    PlantSaveData entry;
    entry.Id = id;
    entry.ActivateTime = activated;
    return entry;
  };

  SaveDataCom data;
  data.PlantList = std::vector<std::optional<PlantSaveData>>{
      std::nullopt,
      plant(0, local(2024, 3, 15, 8, 30, 0).AddTicks(1234567)),
      std::nullopt,
      plant(39, neverYet),
      plant(7, DateTime(2024, 3, 14, 23, 59, 59, 500, DateTimeKind::Utc)),
  };
  data.MuteBgm = true;
  data.MuteEffect = true;
  data.VibrateState = false;
  data.BeiList = std::vector<double>{1.0, 1.02, 0.1 + 0.2, 1e20, 1.5e-7};
  data.ExtraGuns = std::vector<int>{3, 5, 3};
  data.LastSignInDay = local(2024, 3, 15, 0, 0, 0);
  data.LastGetVideoRewardDay = neverYet;
  data.LastGetMergeRewardDay = neverYet;
  data.LastOpenGameTime = local(2024, 3, 15, 8, 31, 2).AddMilliseconds(250);
  data.LastQuitGameTime = local(2024, 3, 15, 9, 0, 0);
  data.LastWatchAdTime = neverYet;
  data.LastRotateWheelTime = local(2024, 3, 14, 21, 15, 0);
  data.LastShouLimitCoinTime = neverYet;
  data.LastClickGetDiamondTime = neverYet;
  data.LastWatchAdGiveGubTime = DateTime::MinValue();
  data.CurDayGetDianmondCount = 10;
  data.CurDayLastLimitCoinTimes = 7;
  data.AdGiftIndex = 1;
  data.CurDayLastRotateWheelTimes = 2;
  data.WeatherGuide = true;
  data.WeatherGuideStep = 4;
  data.CombineGuide = true;
  data.CombineGuideStep = 6;
  data.NowStep = 3;
  data.ShootingNowStep = 0;
  data.SignInTimes = 5;
  data.DiamondNum = 1234;
  data.CoinsNum = 123456789.125;
  data.PlayerLevel = 12;
  data.PlayerExp = 345;
  data.MaxGunLevel = 17;
  data.WatchAdTimes = 42;
  data.speed = 2.0f;
  data.income = 1.09f;
  data.Card1Level = 3;
  data.Card2Level = 2;
  data.IsSpeedTimeInfinite = false;
  data.LastSpeedTime = 120.5f;
  data.LastIncomeTime = 1.0f / 3.0f;
  data.isInWheelIncome = true;
  data.NeedSendGunNum = 2;
  data.NowRandomGun = 9;
  data.HeadIcon = 4;
  data.PlayerName = "Tarn \"Vale\"\\\t\x01/";
  data.RewardAdTimes = 3;
  data.VIPLevel = 2;
  data.RMB_Number = 1.02f;
  data.OpenMobleDebug = false;
  data.NowCity = "\xe6\xb5\xb7\xe6\xb7\x80\xe5\x8c\xba";  // 海淀区
  data.NowCityId = "101010200";
  data.Weather24H = R"({"code":"0","temp":["12","15"]})";
  data.Weather24HGetTime = local(2024, 3, 15, 8, 0, 0).AddTicks(1);
  data.WeatherAir = "";
  data.Weather15D = std::nullopt;
  data.LifeSuggest = "\xe2\x98\x80 \xe6\x99\xb4\n";  // ☀ 晴
  data.WeatherOtherGetTime = neverYet;
  data.PendingWheelPrize = 4;
  return data;
}

}  // namespace game
