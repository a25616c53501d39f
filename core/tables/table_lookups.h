#pragma once
// Finding rows in the loaded tables. Rows are addressed by position (the unit
// index, or the highest unit level minus one), except the player levels, found
// by their level text, and the boost cards, split by their card number.

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/table_records.h"
#include "platform/runtime/failure.h"

namespace game {

// Row `index` of a table; a position outside the table is a programming error
// naming the table.
template <class Row>
const Row& RowAt(const std::vector<Row>& rows, int index, std::string_view table) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    throw platform::ProgrammingError(std::string(table) + ": row " + std::to_string(index) + " is out of range (" +
                                     std::to_string(rows.size()) + " rows)");
  }
  return rows[static_cast<std::size_t>(index)];
}

// The first row whose playerLevel text equals `level` in decimal ("05" is not
// level 5), or nullptr when there is none.
const PlayerLevelsInfo* FindPlayerLevel(const std::vector<PlayerLevelsInfo>& rows, int level);

// The rows of one card (1 income, 2 price discount) in table order. Every row's
// card1 text must be a 32-bit integer; one that is not is a programming error
// naming its row.
std::vector<CardBuffInfo> SelectCardRows(const std::vector<CardBuffInfo>& totleCard, int card);

// The row of card level `level` (1 = first row), the last row when the level is
// beyond the list. A level below 1 or an empty list is a programming error.
const CardBuffInfo& CardRowForLevel(const std::vector<CardBuffInfo>& cardList, int level);

}  // namespace game
