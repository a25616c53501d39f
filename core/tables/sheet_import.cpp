/*
 * Builds a pool from a CSV sheet by walking the column list of the pool's record for every row and
 * converting each cell to the type of its field. Missing cells become messages beside the pool
 * rather than exceptions, so one pass reports them together. For the wheel, CarryOverWheelRewards
 * is meant to run after ImportSheet, since it fills the one field the sheet does not supply.
 */
#include "core/tables/sheet_import.h"

#include <string>
#include <tuple>
#include <type_traits>

#include "core/tables/pool_schema.h"
#include "core/tables/table_numbers.h"

namespace game {
namespace {

// The sheet each pool is imported from; the columns are in the records'
// field lists.
template <class Pool>
constexpr std::string_view kSheetOf{};
template <>
constexpr std::string_view kSheetOf<AirDropPool> = kAirDropSheet;
template <>
constexpr std::string_view kSheetOf<QuickBuyPool> = kQuickBuySheet;
template <>
constexpr std::string_view kSheetOf<FreeLevelUpPool> = kFreeLevelUpSheet;
template <>
constexpr std::string_view kSheetOf<LuckyWheelPool> = kLuckyWheelSheet;
template <>
constexpr std::string_view kSheetOf<SignInPool> = kSignInSheet;

// The percent flag matters for float fields alone. The last branch takes whatever type remains,
// which in the current records is the level list.
template <class Value>
void ConvertCell(Value& out, std::string_view text, bool percent) {
  if constexpr (std::is_same_v<Value, std::int32_t>) {
    out = ImportInt32(text);
  } else if constexpr (std::is_same_v<Value, float>) {
    out = percent ? ImportPercent(text) : ImportFloat(text);
  } else if constexpr (std::is_same_v<Value, std::string>) {
    out = std::string(text);
  } else {
    out = ImportLevelList(text);
  }
}

}  // namespace

std::string MissingEntryMessage(std::string_view sheet, std::string_view level, std::string_view column) {
  std::string message = "该条目不存在，请检查DataLibrarySheets表中的“";
  message += sheet;
  message += "”页，Level:";
  message += level;
  message += ",条目:";
  message += column;
  return message;
}

std::int32_t ImportInt32(std::string_view text) { return ParseTableInt32(text).value_or(0); }

float ImportFloat(std::string_view text) { return ParseTableFloat(text).value_or(0.0f); }

// A cell of 35 becomes about 0.35; text that does not parse stays 0.
float ImportPercent(std::string_view text) { return ImportFloat(text) * 0.01f; }

// "3/5/7" gives 3, 5, 7. A piece that does not parse adds a 0 instead of being dropped, so
// positions are kept, and the result has at least one element even for empty text.
std::vector<std::int32_t> ImportLevelList(std::string_view text) {
  std::vector<std::int32_t> levels;
  for (;;) {
    const auto slash = text.find('/');
    // With no slash left, slash is npos and substr takes the whole remainder, so the last piece is
    // added before the return.
    levels.push_back(ImportInt32(text.substr(0, slash)));
    if (slash == std::string_view::npos) return levels;
    text.remove_prefix(slash + 1);
  }
}

template <class Pool>
SheetImport<Pool> ImportSheet(const CsvSheet& sheet) {
  using Record = typename PoolSchema<Pool>::Record;
  SheetImport<Pool> result;
  auto& rows = result.pool.*PoolSchema<Pool>::kRows;
  for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
    Record record;
    // Unpacks the tuple of columns and runs the inner lambda on each in list order; its return
    // statements skip one column, not the row.
    std::apply(
        [&](const auto&... columns) {
          (
              [&](const auto& column) {
                // An empty column name marks a field the sheet does not have, such as the wheel's
                // reward, so it is passed over without a message.
                if (column.column.empty()) return;
                auto text = sheet.Cell(row, column.column);
                if (!text) {
                  // The field keeps its default and the row is still added, so pool rows stay
                  // aligned with sheet rows.
                  result.messages.push_back(MissingEntryMessage(kSheetOf<Pool>, std::to_string(row), column.column));
                  return;
                }
                ConvertCell(record.*(column.member), *text, column.percent);
              }(columns),
              ...);
        },
        Record::Fields());
    rows.push_back(std::move(record));
  }
  return result;
}

template SheetImport<AirDropPool> ImportSheet<AirDropPool>(const CsvSheet&);
template SheetImport<QuickBuyPool> ImportSheet<QuickBuyPool>(const CsvSheet&);
template SheetImport<FreeLevelUpPool> ImportSheet<FreeLevelUpPool>(const CsvSheet&);
template SheetImport<LuckyWheelPool> ImportSheet<LuckyWheelPool>(const CsvSheet&);
template SheetImport<SignInPool> ImportSheet<SignInPool>(const CsvSheet&);

// Rows are matched by position, not by id, so reordering the sheet's sectors moves rewards to
// other prizes.
std::vector<std::size_t> CarryOverWheelRewards(LuckyWheelPool& imported, const LuckyWheelPool& previous) {
  std::vector<std::size_t> missing;
  for (std::size_t row = 0; row < imported.luckyWheelDatas.size(); ++row) {
    if (row < previous.luckyWheelDatas.size()) {
      imported.luckyWheelDatas[row].reward = previous.luckyWheelDatas[row].reward;
    }
    // Catches both a row beyond the end of the previous pool and one whose previous reward was
    // already empty. With 8 imported rows and 6 filled previous ones, it returns 6 and 7.
    if (imported.luckyWheelDatas[row].reward.empty()) missing.push_back(row);
  }
  return missing;
}

}  // namespace game
