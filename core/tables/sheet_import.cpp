#include "core/tables/sheet_import.h"

#include <array>
#include <type_traits>

#include "core/tables/pool_schema.h"
#include "core/tables/table_numbers.h"

namespace game {
namespace {

template <class Record>
struct SheetColumn {
  std::string_view column;
  RecordMember<Record> member;
  bool percent = false;
};

template <class Pool>
struct SheetSchema;

template <>
struct SheetSchema<AirDropPool> {
  using Record = AirDropData;
  static constexpr std::string_view kSheet = kAirDropSheet;
  static constexpr std::array<SheetColumn<Record>, 4> kColumns{{
      {"gun_level", &Record::level},
      {"random_level_01", &Record::randomLevel1},
      {"random_weight_01", &Record::randomWeight, true},
      {"random_level_02", &Record::randomLevel2},
  }};
};

template <>
struct SheetSchema<QuickBuyPool> {
  using Record = QuickBuyData;
  static constexpr std::string_view kSheet = kQuickBuySheet;
  static constexpr std::array<SheetColumn<Record>, 4> kColumns{{
      {"gun_level", &Record::level},
      {"diamond_buy", &Record::diamondBuy},
      {"coin_buy", &Record::coinsBuy},
      {"AD_gift", &Record::AdGift},
  }};
};

template <>
struct SheetSchema<FreeLevelUpPool> {
  using Record = FreeLevelUpData;
  static constexpr std::string_view kSheet = kFreeLevelUpSheet;
  static constexpr std::array<SheetColumn<Record>, 3> kColumns{{
      {"minus_level", &Record::minuslevel},
      {"freelevelup_chance", &Record::levelupchance, true},
      {"plus_level", &Record::pluslevel},
  }};
};

template <>
struct SheetSchema<LuckyWheelPool> {
  using Record = LuckyWheelData;
  static constexpr std::string_view kSheet = kLuckyWheelSheet;
  static constexpr std::array<SheetColumn<Record>, 3> kColumns{{
      {"id", &Record::id},
      {"prize", &Record::prize},
      {"probability", &Record::probability},
  }};
};

template <>
struct SheetSchema<SignInPool> {
  using Record = SignInData;
  static constexpr std::string_view kSheet = kSignInSheet;
  static constexpr std::array<SheetColumn<Record>, 2> kColumns{{
      {"check_in_days", &Record::checkdays},
      {"reward_diamond", &Record::rewarddiamond},
  }};
};

// g++ 12 at -O2 instantiates every alternative of the member variant against
// every record and then warns that a member the record does not have would lie
// outside it; no column ever holds such a member.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
template <class Record>
void ConvertCell(Record& record, const SheetColumn<Record>& column, std::string_view text) {
  std::visit(
      [&](auto member) {
        using Value = std::remove_reference_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<Value, std::int32_t>) {
          record.*member = ImportInt32(text);
        } else if constexpr (std::is_same_v<Value, float>) {
          record.*member = column.percent ? ImportPercent(text) : ImportFloat(text);
        } else if constexpr (std::is_same_v<Value, std::string>) {
          record.*member = std::string(text);
        } else {
          record.*member = ImportLevelList(text);
        }
      },
      column.member);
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

float ImportPercent(std::string_view text) { return ImportFloat(text) * 0.01f; }

std::vector<std::int32_t> ImportLevelList(std::string_view text) {
  std::vector<std::int32_t> levels;
  for (;;) {
    const auto slash = text.find('/');
    levels.push_back(ImportInt32(text.substr(0, slash)));
    if (slash == std::string_view::npos) return levels;
    text.remove_prefix(slash + 1);
  }
}

template <class Pool>
SheetImport<Pool> ImportSheet(const CsvSheet& sheet) {
  using Schema = SheetSchema<Pool>;
  SheetImport<Pool> result;
  auto& rows = result.pool.*PoolSchema<Pool>::kRows;
  for (std::size_t row = 0; row < sheet.RowCount(); ++row) {
    typename Schema::Record record;
    for (const auto& column : Schema::kColumns) {
      auto text = sheet.Cell(row, column.column);
      if (!text) {
        result.messages.push_back(MissingEntryMessage(Schema::kSheet, std::to_string(row), column.column));
        continue;
      }
      ConvertCell(record, column, *text);
    }
    rows.push_back(std::move(record));
  }
  return result;
}

template SheetImport<AirDropPool> ImportSheet<AirDropPool>(const CsvSheet&);
template SheetImport<QuickBuyPool> ImportSheet<QuickBuyPool>(const CsvSheet&);
template SheetImport<FreeLevelUpPool> ImportSheet<FreeLevelUpPool>(const CsvSheet&);
template SheetImport<LuckyWheelPool> ImportSheet<LuckyWheelPool>(const CsvSheet&);
template SheetImport<SignInPool> ImportSheet<SignInPool>(const CsvSheet&);
#pragma GCC diagnostic pop

std::vector<std::size_t> CarryOverWheelRewards(LuckyWheelPool& imported, const LuckyWheelPool& previous) {
  std::vector<std::size_t> missing;
  for (std::size_t row = 0; row < imported.luckyWheelDatas.size(); ++row) {
    if (row < previous.luckyWheelDatas.size()) {
      imported.luckyWheelDatas[row].reward = previous.luckyWheelDatas[row].reward;
    }
    if (imported.luckyWheelDatas[row].reward.empty()) missing.push_back(row);
  }
  return missing;
}

}  // namespace game
