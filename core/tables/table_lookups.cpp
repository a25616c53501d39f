/*
 * Searches loaded table rows by level or card number. SelectCardRows copies out one card's rows,
 * and CardRowForLevel then picks from such a list. Bad card data or an impossible card level
 * throws, while an unknown player level is an ordinary null result.
 */
#include "core/tables/table_lookups.h"

#include <algorithm>

#include "core/tables/table_numbers.h"

namespace game {

const PlayerLevelsInfo* FindPlayerLevel(const std::vector<PlayerLevelsInfo>& rows, int level) {
  const std::string wanted = std::to_string(level);
  auto found =
      std::find_if(rows.begin(), rows.end(), [&](const PlayerLevelsInfo& row) { return row.playerLevel == wanted; });
  // The pointer refers into `rows`, so it is valid only while that vector is alive and unchanged.
  return found == rows.end() ? nullptr : &*found;
}

std::vector<CardBuffInfo> SelectCardRows(const std::vector<CardBuffInfo>& totleCard, int card) {
  std::vector<CardBuffInfo> selected;
  for (std::size_t index = 0; index < totleCard.size(); ++index) {
    const CardBuffInfo& row = totleCard[index];
    auto number = ParseTableInt32(row.card1);
    if (!number) {
      throw platform::ProgrammingError(std::string(kCardBuffInfoPath) + ": row " + std::to_string(index) +
                                       ": card1 \"" + row.card1 + "\" is not an integer");
    }
    // Numbers are compared, not texts, so " 1" and "+1" both match card 1.
    if (*number == card) selected.push_back(row);
  }
  return selected;
}

const CardBuffInfo& CardRowForLevel(const std::vector<CardBuffInfo>& cardList, int level) {
  if (level < 1 || cardList.empty()) {
    throw platform::ProgrammingError("card level " + std::to_string(level) + " has no row (" +
                                     std::to_string(cardList.size()) + " rows)");
  }
  // With 5 rows, level 7 gives position 5, the last row. The cast cannot wrap because levels below
  // 1 were turned away above.
  const std::size_t position = std::min(static_cast<std::size_t>(level), cardList.size());
  return cardList[position - 1];
}

}  // namespace game
