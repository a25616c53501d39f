// The design-sheet import: CSV reading, the cell conversions, the records of
// each sheet and the messages for missing entries.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/csv_sheet.h"
#include "core/tables/pool_files.h"
#include "core/tables/sheet_import.h"
#include "data_tables_fixtures.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Surrounding spaces and a sign are accepted. Everything else that is not one whole number in
// range becomes 0: 2147483648 is one past the maximum and is not clamped, 1.5 is not truncated,
// and "3 4" does not yield 3.
TEST(ImportConversions, Integers) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {{"12", 12},
               {" 7 ", 7},
               {"-3", -3},
               {"+4", 4},
               {"2147483647", 2147483647},
               {"2147483648", 0},
               {"-2147483648", -2147483647 - 1},
               {"1.5", 0},
               {"abc", 0},
               {"", 0},
               {"3 4", 0}};
  for (const auto& c : cases) EXPECT_EQ(ImportInt32(c.text), c.value) << "\"" << c.text << "\"";
}

// A percentage is the parsed number divided by 100, so 12.5 becomes 0.125. Exponents and negative
// values pass through both conversions, and unreadable text gives 0 in both.
TEST(ImportConversions, FloatsAndPercentages) {
  const struct {
    const char* text;
    float value;
    float percent;
  } cases[] = {{"35", 35.0f, 0.35f},    {"100", 100.0f, 1.0f}, {"12.5", 12.5f, 0.125f}, {"0", 0.0f, 0.0f},
               {" 1e2 ", 100.0f, 1.0f}, {"-5", -5.0f, -0.05f}, {"bad", 0.0f, 0.0f},     {"", 0.0f, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(ImportFloat(c.text), c.value) << "\"" << c.text << "\"";
    EXPECT_FLOAT_EQ(ImportPercent(c.text), c.percent) << "\"" << c.text << "\"";
  }
}

// Each part between slashes is converted on its own, and a bad part becomes 0 instead of being
// dropped, so later entries keep their positions: "5/x/7" gives 5, 0, 7. A trailing slash adds a
// 0, and an empty cell gives a list holding one 0, not an empty list.
TEST(ImportConversions, LevelLists) {
  const struct {
    const char* text;
    std::vector<std::int32_t> levels;
  } cases[] = {{"3", {3}},
               {"1/2/3", {1, 2, 3}},
               {"10/9/8/7/6", {10, 9, 8, 7, 6}},
               {" 5 / 4 ", {5, 4}},
               {"5/x/7", {5, 0, 7}},
               {"4/", {4, 0}},
               {"", {0}}};
  for (const auto& c : cases) EXPECT_EQ(ImportLevelList(c.text), c.levels) << "\"" << c.text << "\"";
}

// One text mixes a byte order mark, both line endings, a comma, doubled quotes and a line break
// inside quotes, a blank line, a row of bare commas and a last line without a newline.
TEST(CsvSheetTest, ReadsQuotedFieldsByteOrderMarksAndLineEnds) {
  const std::string text =
      "\xEF\xBB\xBF"
      "id,prize,probability\r\n"
      "1,\"Wheel, big\",24\r\n"
      "\r\n"
      "2,\"say \"\"hi\"\"\",30\n"
      "3,\"two\nlines\",18\n"
      ",,\n"
      "4,plain";
  const CsvSheet sheet = CsvSheet::Parse(text, "幸运转盘");
  // If the byte order mark stayed in the text it would become part of the first heading, and
  // looking up "id" would find nothing.
  EXPECT_THAT(sheet.Columns(), ElementsAre("id", "prize", "probability"));
  // The blank line and the row of bare commas are skipped and take no row index, which is why id 4
  // is found at row 3.
  ASSERT_EQ(sheet.RowCount(), 4u);
  EXPECT_EQ(sheet.Cell(0, "prize"), "Wheel, big");
  EXPECT_EQ(sheet.Cell(0, "probability"), "24");
  EXPECT_EQ(sheet.Cell(1, "prize"), "say \"hi\"");
  EXPECT_EQ(sheet.Cell(2, "prize"), "two\nlines");
  EXPECT_EQ(sheet.Cell(3, "id"), "4");
  EXPECT_EQ(sheet.Cell(3, "probability"), std::nullopt);  // the row ends before it
  // An unknown column and a row past the end give no value, just like a short row, and do not
  // throw.
  EXPECT_EQ(sheet.Cell(0, "reward"), std::nullopt);
  EXPECT_EQ(sheet.Cell(9, "id"), std::nullopt);
}

// Trailing commas in the header make two unnamed columns. They may repeat without counting as
// duplicates, they let padded rows through the width check, and they cannot be looked up by the
// empty name.
TEST(CsvSheetTest, KeepsPaddingColumnsOutOfTheWay) {
  const CsvSheet sheet = CsvSheet::Parse("check_in_days,reward_diamond,,\n1,10,,\n2,15\n", "登录签到");
  ASSERT_EQ(sheet.RowCount(), 2u);
  EXPECT_EQ(sheet.Cell(0, "reward_diamond"), "10");
  EXPECT_EQ(sheet.Cell(0, ""), std::nullopt);
  EXPECT_EQ(sheet.Cell(1, "reward_diamond"), "15");
  // Empty text and a lone header are both valid sheets without rows.
  EXPECT_EQ(CsvSheet::Parse("", "empty").RowCount(), 0u);
  EXPECT_EQ(CsvSheet::Parse("a,b\n", "header only").RowCount(), 0u);
}

TEST(CsvSheetTest, RefusesSheetsThatCannotBeRead) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"id,prize\n1,\"open\n2,x\n", "line 2: unterminated quoted field"},
      {"id,prize\n1,a\n2,b,extra\n", "line 3: 3 fields for 2 columns"},
      {"id,prize,id\n1,a,2\n", "line 1: column \"id\" appears twice"},
  };
  for (const auto& c : cases) {
    try {
      CsvSheet::Parse(c.text, "幸运转盘");
      // Without this a sheet that parsed without an error would let the case pass unnoticed.
      ADD_FAILURE() << "parsed: " << c.text;
    } catch (const SheetError& error) {
      // Every message names the sheet, so a failure can be traced when several are imported
      // together.
      EXPECT_THAT(error.what(), HasSubstr("sheet \"幸运转盘\""));
      EXPECT_THAT(error.what(), HasSubstr(c.expected));
    }
  }
}

// The columns are shuffled and an extra note column is added, so a lookup by position would mix up
// the fields.
TEST(SheetImportTest, AirDropColumnsAreFoundByNameAndWeightsBecomeFractions) {
  const auto imported = ImportSheet<AirDropPool>(CsvSheet::Parse(
      "random_weight_01,random_level_02,gun_level,random_level_01,note\n35,2,1,1,x\n60.5,7,9,6,\nabc,1,2,1,\n",
      kAirDropSheet));
  // "abc" in the third row raises no message: messages are for cells that do not exist, while
  // unreadable text quietly becomes 0.
  EXPECT_TRUE(imported.messages.empty());
  const auto& rows = imported.pool.airDropDatas;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[0].randomLevel1, 1);
  EXPECT_EQ(rows[0].randomLevel2, 2);
  EXPECT_FLOAT_EQ(rows[0].randomWeight, 0.35f);
  EXPECT_EQ(rows[1].level, 9);
  EXPECT_EQ(rows[1].randomLevel1, 6);
  EXPECT_FLOAT_EQ(rows[1].randomWeight, 0.605f);
  EXPECT_EQ(rows[2].randomWeight, 0.0f);
}

// List order is kept as written and the lengths are free: "6/5/4/3/2" gives five levels and "1"
// gives one.
TEST(SheetImportTest, QuickBuyListsSplitAtSlashes) {
  const auto imported = ImportSheet<QuickBuyPool>(
      CsvSheet::Parse("gun_level,diamond_buy,coin_buy,AD_gift\n1,1,1,0\n8,8/7,6/5/4/3/2,7\n", kQuickBuySheet));
  EXPECT_TRUE(imported.messages.empty());
  const auto& rows = imported.pool.quickBuyPools;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0].coinsBuy, ElementsAre(1));
  EXPECT_THAT(rows[1].coinsBuy, ElementsAre(6, 5, 4, 3, 2));
  EXPECT_THAT(rows[1].diamondBuy, ElementsAre(8, 7));
  EXPECT_EQ(rows[1].AdGift, 7);
  EXPECT_EQ(rows[1].level, 8);
}

TEST(SheetImportTest, FreeLevelUpWheelAndSignInSheets) {
  const auto freeLevelUp = ImportSheet<FreeLevelUpPool>(
      CsvSheet::Parse("minus_level,freelevelup_chance,plus_level\n1,30,1\n4,15,2\n", kFreeLevelUpSheet));
  EXPECT_TRUE(freeLevelUp.messages.empty());
  ASSERT_EQ(freeLevelUp.pool.freeLevelUpDatas.size(), 2u);
  // The chance is a percentage in the sheet and a fraction in the pool, 30 becoming 0.3. The
  // wheel's probability below stays the whole number from the sheet.
  EXPECT_FLOAT_EQ(freeLevelUp.pool.freeLevelUpDatas[0].levelupchance, 0.3f);
  EXPECT_EQ(freeLevelUp.pool.freeLevelUpDatas[1].minuslevel, 4);
  EXPECT_EQ(freeLevelUp.pool.freeLevelUpDatas[1].pluslevel, 2);

  const auto wheel = ImportSheet<LuckyWheelPool>(
      CsvSheet::Parse("id,prize,probability\n1,Wheel_Prize_Speed,24\n2,\"Prize, big\",3\n", kLuckyWheelSheet));
  EXPECT_TRUE(wheel.messages.empty());
  ASSERT_EQ(wheel.pool.luckyWheelDatas.size(), 2u);
  EXPECT_EQ(wheel.pool.luckyWheelDatas[0].prize, "Wheel_Prize_Speed");
  EXPECT_EQ(wheel.pool.luckyWheelDatas[1].prize, "Prize, big");
  EXPECT_EQ(wheel.pool.luckyWheelDatas[1].probability, 3);
  EXPECT_EQ(wheel.pool.luckyWheelDatas[1].reward, "");  // entered by hand in the pool file

  const auto signIn =
      ImportSheet<SignInPool>(CsvSheet::Parse("check_in_days,reward_diamond\n1,10\n7,80\n", kSignInSheet));
  EXPECT_TRUE(signIn.messages.empty());
  ASSERT_EQ(signIn.pool.signInDatas.size(), 2u);
  EXPECT_EQ(signIn.pool.signInDatas[1].checkdays, 7);
  EXPECT_EQ(signIn.pool.signInDatas[1].rewarddiamond, 80);
}

// Imports a two-row sheet whose header lacks `missing`.
template <class Pool>
SheetImport<Pool> ImportWithout(std::string_view sheet, std::vector<std::string> columns, const std::string& missing) {
  // Builds header and row side by side so that their field counts stay equal. The value "2"
  // converts as a number, a percentage, a list or text, so only the removed column can cause a
  // message.
  std::string header;
  std::string row;
  for (const std::string& column : columns) {
    if (column == missing) continue;
    header += (header.empty() ? "" : ",") + column;
    // The value is wrapped in std::string because two character pointers cannot be added.
    row += (row.empty() ? "" : ",") + std::string("2");
  }
  return ImportSheet<Pool>(CsvSheet::Parse(header + "\n" + row + "\n" + row + "\n", sheet));
}

// Chooses the pool type and full column list for a sheet. Any name not matched above falls through
// to the sign-in sheet, so a new sheet needs its own branch. A column name that is not in the list
// removes nothing, and the import then yields no messages.
std::vector<std::string> MessagesWithout(std::string_view sheet, const std::string& column) {
  if (sheet == kAirDropSheet) {
    return ImportWithout<AirDropPool>(sheet, {"gun_level", "random_level_01", "random_weight_01", "random_level_02"},
                                      column)
        .messages;
  }
  if (sheet == kQuickBuySheet) {
    return ImportWithout<QuickBuyPool>(sheet, {"gun_level", "diamond_buy", "coin_buy", "AD_gift"}, column).messages;
  }
  if (sheet == kFreeLevelUpSheet) {
    return ImportWithout<FreeLevelUpPool>(sheet, {"minus_level", "freelevelup_chance", "plus_level"}, column).messages;
  }
  if (sheet == kLuckyWheelSheet) {
    return ImportWithout<LuckyWheelPool>(sheet, {"id", "prize", "probability"}, column).messages;
  }
  return ImportWithout<SignInPool>(sheet, {"check_in_days", "reward_diamond"}, column).messages;
}

// The expected text says that the entry does not exist and asks to check the named page of
// DataLibrarySheets, followed by the row and the column.
TEST(SheetImportTest, AMissingColumnIsReportedForEveryRow) {
  const struct {
    std::string_view sheet;
    const char* column;
    const char* firstMessage;
  } cases[] = {
      {kAirDropSheet, "gun_level", "该条目不存在，请检查DataLibrarySheets表中的“空投赠送”页，Level:0,条目:gun_level"},
      {kAirDropSheet, "random_level_01",
       "该条目不存在，请检查DataLibrarySheets表中的“空投赠送”页，Level:0,条目:random_level_01"},
      {kAirDropSheet, "random_weight_01",
       "该条目不存在，请检查DataLibrarySheets表中的“空投赠送”页，Level:0,条目:random_weight_01"},
      {kAirDropSheet, "random_level_02",
       "该条目不存在，请检查DataLibrarySheets表中的“空投赠送”页，Level:0,条目:random_level_02"},
      {kQuickBuySheet, "gun_level", "该条目不存在，请检查DataLibrarySheets表中的“快捷买车”页，Level:0,条目:gun_level"},
      {kQuickBuySheet, "diamond_buy",
       "该条目不存在，请检查DataLibrarySheets表中的“快捷买车”页，Level:0,条目:diamond_buy"},
      {kQuickBuySheet, "coin_buy", "该条目不存在，请检查DataLibrarySheets表中的“快捷买车”页，Level:0,条目:coin_buy"},
      {kQuickBuySheet, "AD_gift", "该条目不存在，请检查DataLibrarySheets表中的“快捷买车”页，Level:0,条目:AD_gift"},
      {kFreeLevelUpSheet, "minus_level",
       "该条目不存在，请检查DataLibrarySheets表中的“购买单位免费升级”页，Level:0,条目:minus_level"},
      {kFreeLevelUpSheet, "freelevelup_chance",
       "该条目不存在，请检查DataLibrarySheets表中的“购买单位免费升级”页，Level:0,条目:freelevelup_chance"},
      {kFreeLevelUpSheet, "plus_level",
       "该条目不存在，请检查DataLibrarySheets表中的“购买单位免费升级”页，Level:0,条目:plus_level"},
      {kLuckyWheelSheet, "id", "该条目不存在，请检查DataLibrarySheets表中的“幸运转盘”页，Level:0,条目:id"},
      {kLuckyWheelSheet, "prize", "该条目不存在，请检查DataLibrarySheets表中的“幸运转盘”页，Level:0,条目:prize"},
      {kLuckyWheelSheet, "probability",
       "该条目不存在，请检查DataLibrarySheets表中的“幸运转盘”页，Level:0,条目:probability"},
      {kSignInSheet, "check_in_days",
       "该条目不存在，请检查DataLibrarySheets表中的“登录签到”页，Level:0,条目:check_in_days"},
      {kSignInSheet, "reward_diamond",
       "该条目不存在，请检查DataLibrarySheets表中的“登录签到”页，Level:0,条目:reward_diamond"},
  };
  for (const auto& c : cases) {
    const auto messages = MessagesWithout(c.sheet, c.column);
    // Two rows with one missing column give two messages. The assertion stops the test before the
    // indexing below could run past the end.
    ASSERT_EQ(messages.size(), 2u) << c.column;
    EXPECT_EQ(messages[0], c.firstMessage);
    std::string second = c.firstMessage;
    // The number after "Level:" is the row index from 0, not a gun level, since both rows hold 2
    // in every cell. Only those seven characters differ between the two messages.
    second.replace(second.find("Level:0"), 7, "Level:1");
    EXPECT_EQ(messages[1], second);
  }
}

// The first row ends before diamond_buy, so that cell is missing rather than empty. It is reported
// by row index 0, although the row's gun_level is 1.
TEST(SheetImportTest, AMissingEntryLeavesItsFieldAtZero) {
  const auto imported = ImportSheet<QuickBuyPool>(
      CsvSheet::Parse("gun_level,coin_buy,AD_gift,diamond_buy\n1,1,0\n2,2/1,3,4\n", kQuickBuySheet));
  EXPECT_THAT(imported.messages,
              ElementsAre("该条目不存在，请检查DataLibrarySheets表中的“快捷买车”页，Level:0,条目:diamond_buy"));
  ASSERT_EQ(imported.pool.quickBuyPools.size(), 2u);
  // A missing cell is never converted, so the list stays empty. An empty cell would have given a
  // list with one 0.
  EXPECT_TRUE(imported.pool.quickBuyPools[0].diamondBuy.empty());
  EXPECT_EQ(imported.pool.quickBuyPools[0].AdGift, 0);
  // The complete second row is imported normally; a missing entry does not stop the import.
  EXPECT_THAT(imported.pool.quickBuyPools[1].diamondBuy, ElementsAre(4));
}

TEST(SheetImportTest, WheelRewardsCarryOverRowByRow) {
  // Three new rows meet two old ones, covering a reward to carry over, an old row whose reward is
  // empty and a row with no predecessor.
  LuckyWheelPool imported{{{1, "", "a", 10}, {2, "", "b", 10}, {3, "", "c", 10}}};
  const LuckyWheelPool previous{{{1, "Wheel_Reward_Speed", "old", 1}, {2, "", "old", 1}}};
  // The result lists the rows still without a reward, by index from 0: rows 1 and 2, whose ids are
  // 2 and 3.
  EXPECT_THAT(CarryOverWheelRewards(imported, previous), ElementsAre(1u, 2u));
  EXPECT_EQ(imported.luckyWheelDatas[0].reward, "Wheel_Reward_Speed");
  EXPECT_EQ(imported.luckyWheelDatas[0].prize, "a");  // the sheet's own columns win
  EXPECT_EQ(imported.luckyWheelDatas[2].reward, "");
}

// The packaged pools must be what the committed sheets import to.
template <class Pool>
void ExpectPackagedPoolMatchesSheet(std::string_view sheetName) {
  // The sheet's name is also its file name, so renaming one requires renaming the other.
  const auto sheetFile = tables_test::RepositoryDir() / "data-src" / "sheets" / (std::string(sheetName) + ".csv");
  const std::string text = tables_test::ReadFile(sheetFile);
  // Empty text would parse as a sheet without rows or messages. The assertion leaves only this
  // helper, so the remaining pools are still checked.
  ASSERT_FALSE(text.empty()) << sheetFile;
  auto imported = ImportSheet<Pool>(CsvSheet::Parse(text, sheetName));
  EXPECT_TRUE(imported.messages.empty()) << sheetName;
  // LoadPool takes no path, so the data root has to be set before the call.
  tables_test::ScopedDataRoot root(tables_test::RepositoryDir() / "data");
  const Pool packaged = LoadPool<Pool>();
  // The wheel sheet has no reward column, so rewards are taken from the packaged pool before
  // comparing. The branch must be if constexpr: the function accepts only the wheel pool, and a
  // plain if would not compile for the other types.
  if constexpr (std::is_same_v<Pool, LuckyWheelPool>) {
    // An empty result means every wheel row found a reward. Since the rewards come from the
    // packaged pool itself, the comparison below cannot detect a wrong one.
    EXPECT_TRUE(CarryOverWheelRewards(imported.pool, packaged).empty());
  }
  // Comparing the JSON text covers all fields at once, including row order.
  EXPECT_EQ(PoolToJsonText(imported.pool), PoolToJsonText(packaged)) << sheetName;
}

// After editing a sheet, its pool has to be imported again or this test fails.
TEST(SheetImportTest, PackagedPoolsAreTheImportOfTheCommittedSheets) {
  ExpectPackagedPoolMatchesSheet<AirDropPool>(kAirDropSheet);
  ExpectPackagedPoolMatchesSheet<QuickBuyPool>(kQuickBuySheet);
  ExpectPackagedPoolMatchesSheet<FreeLevelUpPool>(kFreeLevelUpSheet);
  ExpectPackagedPoolMatchesSheet<LuckyWheelPool>(kLuckyWheelSheet);
  ExpectPackagedPoolMatchesSheet<SignInPool>(kSignInSheet);
}

}  // namespace
}  // namespace game
