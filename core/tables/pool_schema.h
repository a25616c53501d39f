#pragma once
// The fields of each pool record by name, in record order, and where each
// pool lives. Pool files, the sheet import and its tests read the records
// through these lists.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/tables/pool_records.h"

namespace game {

template <class Record>
using RecordMember = std::variant<std::int32_t Record::*, float Record::*, std::string Record::*,
                                  std::vector<std::int32_t> Record::*>;

template <class Record>
struct RecordField {
  std::string_view name;
  RecordMember<Record> member;
};

template <class Pool>
struct PoolSchema;

template <>
struct PoolSchema<AirDropPool> {
  using Record = AirDropData;
  static constexpr std::string_view kPath = kAirDropPoolPath;
  static constexpr std::string_view kList = "airDropDatas";
  static constexpr auto kRows = &AirDropPool::airDropDatas;
  static constexpr std::array<RecordField<Record>, 4> kFields{{
      {"level", &Record::level},
      {"randomLevel1", &Record::randomLevel1},
      {"randomWeight", &Record::randomWeight},
      {"randomLevel2", &Record::randomLevel2},
  }};
};

template <>
struct PoolSchema<QuickBuyPool> {
  using Record = QuickBuyData;
  static constexpr std::string_view kPath = kQuickBuyPoolPath;
  static constexpr std::string_view kList = "quickBuyPools";
  static constexpr auto kRows = &QuickBuyPool::quickBuyPools;
  static constexpr std::array<RecordField<Record>, 4> kFields{{
      {"level", &Record::level},
      {"diamondBuy", &Record::diamondBuy},
      {"coinsBuy", &Record::coinsBuy},
      {"AdGift", &Record::AdGift},
  }};
};

template <>
struct PoolSchema<FreeLevelUpPool> {
  using Record = FreeLevelUpData;
  static constexpr std::string_view kPath = kFreeLevelUpPoolPath;
  static constexpr std::string_view kList = "freeLevelUpDatas";
  static constexpr auto kRows = &FreeLevelUpPool::freeLevelUpDatas;
  static constexpr std::array<RecordField<Record>, 3> kFields{{
      {"minuslevel", &Record::minuslevel},
      {"levelupchance", &Record::levelupchance},
      {"pluslevel", &Record::pluslevel},
  }};
};

template <>
struct PoolSchema<LuckyWheelPool> {
  using Record = LuckyWheelData;
  static constexpr std::string_view kPath = kLuckyWheelPoolPath;
  static constexpr std::string_view kList = "luckyWheelDatas";
  static constexpr auto kRows = &LuckyWheelPool::luckyWheelDatas;
  static constexpr std::array<RecordField<Record>, 4> kFields{{
      {"id", &Record::id},
      {"reward", &Record::reward},
      {"prize", &Record::prize},
      {"probability", &Record::probability},
  }};
};

template <>
struct PoolSchema<SignInPool> {
  using Record = SignInData;
  static constexpr std::string_view kPath = kSignInPoolPath;
  static constexpr std::string_view kList = "signInDatas";
  static constexpr auto kRows = &SignInPool::signInDatas;
  static constexpr std::array<RecordField<Record>, 2> kFields{{
      {"checkdays", &Record::checkdays},
      {"rewarddiamond", &Record::rewarddiamond},
  }};
};

}  // namespace game
