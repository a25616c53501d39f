#pragma once
// Where each pool lives and which list of the file holds its rows. The
// records' own field lists (pool_records.h) give the members.

#include <string_view>

#include "core/tables/pool_records.h"

namespace game {

template <class Pool>
struct PoolSchema;

template <>
struct PoolSchema<AirDropPool> {
  using Record = AirDropData;
  static constexpr std::string_view kPath = kAirDropPoolPath;
  static constexpr std::string_view kList = "airDropDatas";
  static constexpr auto kRows = &AirDropPool::airDropDatas;
};

template <>
struct PoolSchema<QuickBuyPool> {
  using Record = QuickBuyData;
  static constexpr std::string_view kPath = kQuickBuyPoolPath;
  static constexpr std::string_view kList = "quickBuyPools";
  static constexpr auto kRows = &QuickBuyPool::quickBuyPools;
};

template <>
struct PoolSchema<FreeLevelUpPool> {
  using Record = FreeLevelUpData;
  static constexpr std::string_view kPath = kFreeLevelUpPoolPath;
  static constexpr std::string_view kList = "freeLevelUpDatas";
  static constexpr auto kRows = &FreeLevelUpPool::freeLevelUpDatas;
};

template <>
struct PoolSchema<LuckyWheelPool> {
  using Record = LuckyWheelData;
  static constexpr std::string_view kPath = kLuckyWheelPoolPath;
  static constexpr std::string_view kList = "luckyWheelDatas";
  static constexpr auto kRows = &LuckyWheelPool::luckyWheelDatas;
};

template <>
struct PoolSchema<SignInPool> {
  using Record = SignInData;
  static constexpr std::string_view kPath = kSignInPoolPath;
  static constexpr std::string_view kList = "signInDatas";
  static constexpr auto kRows = &SignInPool::signInDatas;
};

}  // namespace game
