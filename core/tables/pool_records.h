#pragma once
// The five pools of the board: each holds one list of typed records, loaded
// whole from its packaged path (see pool_files.h). A record's field list
// gives each member's name in the pool file and its column in the design
// sheet (sheet_import.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/table_column.h"

namespace game {

inline constexpr std::string_view kAirDropPoolPath = "ComResources/Data/AirDropPool";
inline constexpr std::string_view kQuickBuyPoolPath = "ComResources/Data/QuickBuyPool";
inline constexpr std::string_view kFreeLevelUpPoolPath = "ComResources/Data/FreeLevelUpPool";
inline constexpr std::string_view kLuckyWheelPoolPath = "ComResources/Data/LuckyWheelPool";
inline constexpr std::string_view kSignInPoolPath = "ComResources/Data/SignInPool";

// Row MaxGunLevel - 1: what the big box and the queued boxes hold.
struct AirDropData {
  std::int32_t level = 0;
  std::int32_t randomLevel1 = 0;
  float randomWeight = 0;  // chance of randomLevel1, a fraction 0 ... 1
  std::int32_t randomLevel2 = 0;

  static constexpr auto Fields() {
    return platform::FieldList(Column("level", &AirDropData::level, "gun_level"),
                               Column("randomLevel1", &AirDropData::randomLevel1, "random_level_01"),
                               PercentColumn("randomWeight", &AirDropData::randomWeight, "random_weight_01"),
                               Column("randomLevel2", &AirDropData::randomLevel2, "random_level_02"));
  }
};
struct AirDropPool {
  static constexpr std::string_view kPath = kAirDropPoolPath;
  std::vector<AirDropData> airDropDatas;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("airDropDatas", &AirDropPool::airDropDatas));
  }
};

// Row MaxGunLevel - 1: which unit levels (1-based) are sold for what.
struct QuickBuyData {
  std::int32_t level = 0;
  std::vector<std::int32_t> diamondBuy;  // first element: bound of the diamond sales
  std::vector<std::int32_t> coinsBuy;    // quick-buy candidates; first: highest coin level
  std::int32_t AdGift = 0;               // level offered for a video in the store

  static constexpr auto Fields() {
    return platform::FieldList(Column("level", &QuickBuyData::level, "gun_level"),
                               Column("diamondBuy", &QuickBuyData::diamondBuy, "diamond_buy"),
                               Column("coinsBuy", &QuickBuyData::coinsBuy, "coin_buy"),
                               Column("AdGift", &QuickBuyData::AdGift, "AD_gift"));
  }
};
struct QuickBuyPool {
  static constexpr std::string_view kPath = kQuickBuyPoolPath;
  std::vector<QuickBuyData> quickBuyPools;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("quickBuyPools", &QuickBuyPool::quickBuyPools));
  }
};

// Row d - 1 for a bought unit d levels below the highest coin level.
struct FreeLevelUpData {
  std::int32_t minuslevel = 0;
  float levelupchance = 0;  // a fraction
  std::int32_t pluslevel = 0;

  static constexpr auto Fields() {
    return platform::FieldList(Column("minuslevel", &FreeLevelUpData::minuslevel, "minus_level"),
                               PercentColumn("levelupchance", &FreeLevelUpData::levelupchance, "freelevelup_chance"),
                               Column("pluslevel", &FreeLevelUpData::pluslevel, "plus_level"));
  }
};
struct FreeLevelUpPool {
  static constexpr std::string_view kPath = kFreeLevelUpPoolPath;
  std::vector<FreeLevelUpData> freeLevelUpDatas;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("freeLevelUpDatas", &FreeLevelUpPool::freeLevelUpDatas));
  }
};

// One sector of the wheel, in sector order.
struct LuckyWheelData {
  std::int32_t id = 0;
  std::string reward;            // language key of the second label
  std::string prize;             // language key of the prize name
  std::int32_t probability = 0;  // weight

  // The sheet has no reward column: the import carries the rewards over.
  static constexpr auto Fields() {
    return platform::FieldList(Column("id", &LuckyWheelData::id, "id"), Column("reward", &LuckyWheelData::reward, ""),
                               Column("prize", &LuckyWheelData::prize, "prize"),
                               Column("probability", &LuckyWheelData::probability, "probability"));
  }
};
struct LuckyWheelPool {
  static constexpr std::string_view kPath = kLuckyWheelPoolPath;
  std::vector<LuckyWheelData> luckyWheelDatas;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("luckyWheelDatas", &LuckyWheelPool::luckyWheelDatas));
  }
};

// One day of the seven-day sign-in.
struct SignInData {
  std::int32_t checkdays = 0;
  std::int32_t rewarddiamond = 0;

  static constexpr auto Fields() {
    return platform::FieldList(Column("checkdays", &SignInData::checkdays, "check_in_days"),
                               Column("rewarddiamond", &SignInData::rewarddiamond, "reward_diamond"));
  }
};
struct SignInPool {
  static constexpr std::string_view kPath = kSignInPoolPath;
  std::vector<SignInData> signInDatas;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("signInDatas", &SignInPool::signInDatas));
  }
};

}  // namespace game
