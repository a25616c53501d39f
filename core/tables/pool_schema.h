#pragma once
// Where a pool lives and which list of the file holds its rows, from the
// pool's own declaration (pool_records.h); the records' field lists give the
// members.

#include <string_view>
#include <tuple>
#include <type_traits>

#include "core/tables/pool_records.h"

namespace game {

// A pool's one field is the list of its rows.
template <class Pool>
struct PoolSchema {
  static constexpr auto kRowsField = std::get<0>(Pool::Fields());
  using Record = typename std::remove_cv_t<decltype(kRowsField)>::ValueType::value_type;
  static constexpr std::string_view kPath = Pool::kPath;
  static constexpr std::string_view kList = kRowsField.name;
  static constexpr auto kRows = kRowsField.member;
};

}  // namespace game
