#pragma once
// Loading the packaged JSON tables: a JSON array of objects, one object per
// row, every value a JSON string. Members a record does not have are skipped;
// a member the record has must be present. A missing file, text that is not
// JSON, or a row of the wrong shape throws platform::ResourceError naming the
// table and the row (rows count from 0, in file order).

#include <string_view>
#include <vector>

#include "core/tables/table_records.h"

namespace game {

// Through platform::Resources, from the table's packaged path.
std::vector<GunPropertyData> LoadGunPropertyTable();
std::vector<CardBuffInfo> LoadCardBuffTable();
std::vector<PlayerLevelsInfo> LoadPlayerLevelsTable();
std::vector<FreeGiftInfo> LoadFreeGiftTable();

// From the raw text of the table (the board controller keeps the texts).
std::vector<GunPropertyData> ParseGunPropertyTable(std::string_view jsonText);
std::vector<CardBuffInfo> ParseCardBuffTable(std::string_view jsonText);
std::vector<PlayerLevelsInfo> ParsePlayerLevelsTable(std::string_view jsonText);
std::vector<FreeGiftInfo> ParseFreeGiftTable(std::string_view jsonText);

}  // namespace game
