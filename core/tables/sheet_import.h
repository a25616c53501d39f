#pragma once
// Turning the sheets of the design spreadsheet "DataLibrarySheets" into pools.
// Each sheet row becomes one record, rows numbered 0, 1, 2 ... in sheet order;
// each field is read from the column of its name:
//   integer columns as 32-bit integers, float columns in single precision, text
//   that does not parse giving 0; the two percentage columns (air-drop
//   random_weight_01, free level-up freelevelup_chance) scaled by 0.01 to a
//   fraction; the level lists (coin_buy, diamond_buy) split at "/".
// A column missing from the sheet (or a row ending before it) leaves the field
// at zero and adds the message of MissingEntryMessage for that row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/csv_sheet.h"
#include "core/tables/pool_records.h"

namespace game {

inline constexpr std::string_view kAirDropSheet = "空投赠送";
inline constexpr std::string_view kQuickBuySheet = "快捷买车";
inline constexpr std::string_view kFreeLevelUpSheet = "购买单位免费升级";
inline constexpr std::string_view kLuckyWheelSheet = "幸运转盘";
inline constexpr std::string_view kSignInSheet = "登录签到";

// "该条目不存在，请检查DataLibrarySheets表中的“<sheet>”页，Level:<level>,条目:<column>"
std::string MissingEntryMessage(std::string_view sheet, std::string_view level, std::string_view column);

std::int32_t ImportInt32(std::string_view text);
float ImportFloat(std::string_view text);
float ImportPercent(std::string_view text);
std::vector<std::int32_t> ImportLevelList(std::string_view text);

template <class Pool>
struct SheetImport {
  Pool pool;
  std::vector<std::string> messages;  // one per missing entry, in row order
};

// The sheet names the sheet of its pool (kAirDropSheet for AirDropPool ...).
// The level in a message is the row number. The wheel's reward keys are not
// in the sheet; they stay empty (see CarryOverWheelRewards).
template <class Pool>
SheetImport<Pool> ImportSheet(const CsvSheet& sheet);

// The wheel's reward keys are entered by hand in the pool file: copies them
// from the previous pool, row by row, and returns the rows left without one.
std::vector<std::size_t> CarryOverWheelRewards(LuckyWheelPool& imported, const LuckyWheelPool& previous);

}  // namespace game
