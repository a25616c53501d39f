#pragma once
// A field of a pool record: its member in the pool file and its column in the
// design sheet it is imported from, declared together in the record's field
// list so that the pool files and the sheet import walk the same list.

#include <string_view>

#include "platform/runtime/field_list.h"

namespace game {

template <class Record, class Value>
struct TableColumn : platform::FieldRef<Record, Value> {
  std::string_view column;  // the sheet's column; "" when the sheet has none
  bool percent = false;     // the sheet gives a percentage, the pool a fraction
};

template <class Record, class Value>
constexpr TableColumn<Record, Value> Column(std::string_view name, Value Record::*member, std::string_view column) {
  return {{name, member}, column, false};
}

// A fraction in the pool, a percentage in the sheet.
template <class Record, class Value>
constexpr TableColumn<Record, Value> PercentColumn(std::string_view name, Value Record::*member,
                                                   std::string_view column) {
  return {{name, member}, column, true};
}

}  // namespace game
