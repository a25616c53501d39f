#pragma once
// Pool files: a JSON object holding the pool's list under its own name, each
// record an object with every field of the record in JSON's own types
// (integers, numbers, strings, arrays of integers):
//   {"signInDatas": [{"checkdays": 1, "rewarddiamond": 10}, ...]}
// A file that is not of that shape throws platform::ResourceError naming the
// file and the row (rows count from 0).
//
// Pool is one of AirDropPool, QuickBuyPool, FreeLevelUpPool, LuckyWheelPool,
// SignInPool; pool_files.cpp instantiates the operations for these five.

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/pool_schema.h"

namespace game {

template <class Pool>
Pool ParsePool(std::string_view jsonText, std::string_view file);

// Nothing when the path holds no file; a file that is there must be a valid pool.
template <class Pool>
std::optional<Pool> TryLoadPool(std::string_view path = PoolSchema<Pool>::kPath);

// As TryLoadPool, but a missing file is a ResourceError too.
template <class Pool>
Pool LoadPool(std::string_view path = PoolSchema<Pool>::kPath);

// The file text of a pool, one record per line; ParsePool reads it back exactly.
template <class Pool>
std::string PoolToJsonText(const Pool& pool);

}  // namespace game
