// The packaged tables and pools, the row lookups, and the failures of bad files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/tables/json_tables.h"
#include "core/tables/pool_files.h"
#include "core/tables/property_manager.h"
#include "core/tables/table_lookups.h"
#include "core/tables/table_numbers.h"
#include "data_tables_fixtures.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

using tables_test::RepositoryDir;
using tables_test::ScopedDataRoot;
using tables_test::ScratchDataRoot;
using ::testing::AllOf;
using ::testing::HasSubstr;

// A text that does not parse is reported with its contents, and -1 is returned so that the caller
// goes on. The lower bounds of 0 or 1 in the callers then fail as well.
int Int(const std::string& text) {
  auto value = ParseTableInt32(text);
  EXPECT_TRUE(value.has_value()) << "not an integer: \"" << text << "\"";
  return value.value_or(-1);
}

class PackagedTables : public ::testing::Test {
 protected:
  // Built anew for each test and undone after it, so the loaders read the repository's own data
  // only while such a test runs.
  ScopedDataRoot root_{RepositoryDir() / "data"};
};

TEST_F(PackagedTables, HaveARowForEveryReachableLevel) {
  EXPECT_EQ(LoadGunPropertyTable().size(), 40u);
  EXPECT_EQ(LoadPlayerLevelsTable().size(), 30u);
  EXPECT_EQ(LoadFreeGiftTable().size(), 40u);
  EXPECT_EQ(LoadPool<AirDropPool>().airDropDatas.size(), 40u);
  EXPECT_EQ(LoadPool<QuickBuyPool>().quickBuyPools.size(), 40u);
  EXPECT_EQ(LoadPool<FreeLevelUpPool>().freeLevelUpDatas.size(), 4u);  // one per distance 1 ... 4
  EXPECT_EQ(LoadPool<LuckyWheelPool>().luckyWheelDatas.size(), 6u);
  EXPECT_EQ(LoadPool<SignInPool>().signInDatas.size(), 7u);
  const auto cards = LoadCardBuffTable();
  // Two rows per card is a lower bound only; the lookup of later levels falls back to the last
  // row.
  EXPECT_GE(SelectCardRows(cards, 1).size(), 2u);
  EXPECT_GE(SelectCardRows(cards, 2).size(), 2u);
}

// The two numbers in a row count from different starts: the first row has id "1" and resourceID
// "0". A row put in or moved without renumbering fails here.
TEST_F(PackagedTables, UnitRowsDescribeTheirOwnLevel) {
  const auto units = LoadGunPropertyTable();
  std::set<std::string> names;
  for (int index = 0; index < static_cast<int>(units.size()); ++index) {
    const GunPropertyData& row = units[static_cast<std::size_t>(index)];
    EXPECT_EQ(Int(row.id), index + 1);
    EXPECT_EQ(Int(row.resourceID), index);
    EXPECT_GT(Int(row.power), 0);
    EXPECT_GT(Int(row.mergeExp), 0);
    EXPECT_GT(Int(row.diamondPrice), 0);
    // A text that is no number becomes 0 and so fails the comparison, here and in the next check.
    EXPECT_GT(ParseTableFloat(row.profitPerSecond).value_or(0), 0);
    EXPECT_GT(ParseTableFloat(row.planePriceCoefficient).value_or(0), 1);
    // insert() gives false in its second part when the name was there already, so the row that
    // repeats a name is the one reported.
    EXPECT_TRUE(names.insert(row.name).second) << "name key used twice: " << row.name;
  }
}

TEST_F(PackagedTables, EveryPlayerLevelIsFoundByItsText) {
  const auto levels = LoadPlayerLevelsTable();
  for (int level = 1; level <= 30; ++level) {
    const PlayerLevelsInfo* row = FindPlayerLevel(levels, level);
    // Stops the test before the row is read through a null pointer.
    ASSERT_NE(row, nullptr) << "level " << level;
    EXPECT_GT(Int(row->levelUpEXP), 0);
    EXPECT_GE(Int(row->rewardDiamond), 0);
  }
}

// The store finds the row of card level k as the first row of the card whose
// name holds the decimal text of k, so that row must be row k.
TEST_F(PackagedTables, CardLevelRowsAreFoundByTheDigitsOfTheirLevel) {
  const auto cards = LoadCardBuffTable();
  for (int card : {1, 2}) {
    const auto rows = SelectCardRows(cards, card);
    for (int level = 1; level <= static_cast<int>(rows.size()); ++level) {
      const std::string digits = std::to_string(level);
      // The match is on part of the name, so "1" is also found in "10". That does no harm while
      // row 1 comes first, but a "2" anywhere in the name of row 1 would make level 2 find the
      // wrong row.
      auto found = std::find_if(rows.begin(), rows.end(),
                                [&](const CardBuffInfo& row) { return row.name.find(digits) != std::string::npos; });
      ASSERT_NE(found, rows.end()) << "card " << card << " level " << level;
      // The distance from the start counts from 0, so level 3 must be found at distance 2.
      EXPECT_EQ(found - rows.begin(), level - 1) << "card " << card << " level " << level;
      EXPECT_GT(ParseTableFloat(found->discount).value_or(0), 0);
    }
  }
}

TEST_F(PackagedTables, SaleRowsStayWithinTheLevelsReached) {
  const auto quickBuy = LoadPool<QuickBuyPool>();
  for (std::size_t row = 0; row < quickBuy.quickBuyPools.size(); ++row) {
    const QuickBuyData& data = quickBuy.quickBuyPools[row];
    // The row at position 0 is for highest level 1, so a sale row may offer nothing above its
    // position plus one.
    const int reached = static_cast<int>(row) + 1;
    EXPECT_EQ(data.level, reached);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(data.coinsBuy.empty());
    EXPECT_LE(data.coinsBuy.size(), 5u) << "the quick buy weighs at most five candidates";
    for (int level : data.coinsBuy) {
      EXPECT_GE(level, 1);
      EXPECT_LE(level, reached);
    }
    // Must hold before the first entry is read on the next line. Only that first entry is compared
    // with the level reached.
    ASSERT_FALSE(data.diamondBuy.empty());
    EXPECT_LE(data.diamondBuy[0], reached);
    EXPECT_LE(data.AdGift, reached);
  }
}

TEST_F(PackagedTables, BoxesHoldLevelsThatExist) {
  const auto freeGifts = LoadFreeGiftTable();
  const auto airDrops = LoadPool<AirDropPool>();
  // The count is fixed, so both tables must have at least 40 rows; the size test above asks for
  // exactly 40.
  for (int row = 0; row < 40; ++row) {
    const int reached = row + 1;
    const FreeGiftInfo& gift = freeGifts[static_cast<std::size_t>(row)];
    for (const std::string& level : {gift.randomLevel1, gift.randomLevel2}) {
      EXPECT_GE(Int(level), 1);
      EXPECT_LE(Int(level), reached);
    }
    // A text that is no number becomes -1 and fails the lower bound. These weights run from 0 to
    // 100, while those of the air drops below run from 0 to 1.
    const float weight = ParseTableFloat(gift.randomWeight).value_or(-1);
    EXPECT_GE(weight, 0);
    EXPECT_LE(weight, 100);
    const AirDropData& drop = airDrops.airDropDatas[static_cast<std::size_t>(row)];
    EXPECT_EQ(drop.level, reached);
    for (int level : {drop.randomLevel1, drop.randomLevel2}) {
      EXPECT_GE(level, 1);
      EXPECT_LE(level, reached);
    }
    EXPECT_GE(drop.randomWeight, 0.0f);
    EXPECT_LE(drop.randomWeight, 1.0f);
  }
}

TEST_F(PackagedTables, WheelAndSignInPoolsAreComplete) {
  const auto wheel = LoadPool<LuckyWheelPool>();
  int weights = 0;
  for (const LuckyWheelData& sector : wheel.luckyWheelDatas) {
    EXPECT_FALSE(sector.prize.empty());
    EXPECT_FALSE(sector.reward.empty());
    EXPECT_GT(sector.probability, 0);
    // The weights are summed over the whole wheel. If they came to 96, a roll of 97 would lie past
    // the last sector.
    weights += sector.probability;
  }
  EXPECT_GE(weights, 97) << "a roll of 1 ... 97 must always land on a sector";
  const auto signIn = LoadPool<SignInPool>();
  for (std::size_t day = 0; day < signIn.signInDatas.size(); ++day) {
    // Days count from 1 without gaps, so the entry at position 0 must be day 1 and the one at
    // position 6 day 7.
    EXPECT_EQ(signIn.signInDatas[day].checkdays, static_cast<int>(day) + 1);
    EXPECT_GT(signIn.signInDatas[day].rewarddiamond, 0);
  }
}

// A bought unit of index i, d = top coin level - i (1 ... 4), may be upgraded
// to index i + pluslevel of row d - 1; that must not pass the highest level
// reached. The offer needs the merge guide done, which takes a merge, so the
// highest level is at least 2 by then.
TEST_F(PackagedTables, FreeLevelUpsStayWithinTheLevelsReached) {
  const auto upgrades = LoadPool<FreeLevelUpPool>().freeLevelUpDatas;
  for (const FreeLevelUpData& row : upgrades) {
    // Both ends are excluded: an upgrade may be neither impossible nor certain.
    EXPECT_GT(row.levelupchance, 0.0f);
    EXPECT_LT(row.levelupchance, 1.0f);
    EXPECT_GE(row.pluslevel, 1);
  }
  const auto quickBuy = LoadPool<QuickBuyPool>().quickBuyPools;
  // Starts at the second row, which stands for highest level 2, because the offer cannot appear
  // before that.
  for (std::size_t row = 1; row < quickBuy.size(); ++row) {
    // Unit indexes count from 0, so the highest level of this row, row + 1, has the index row.
    const int highestIndex = static_cast<int>(row);
    for (int d = 1; d <= 4; ++d) {
      // The first coin entry is taken as the top coin level. With highest level 6 and top coin
      // level 4, distance 1 gives index 3, and a pluslevel of up to 2 stays within index 5.
      const int index = quickBuy[row].coinsBuy.at(0) - d;
      // A top coin level of 2 has no unit at distance 3 or 4, so those pairs are passed over.
      if (index < 0) continue;
      // at() throws if the upgrade table has fewer than four rows, so a short table fails the test
      // instead of reading past its end.
      EXPECT_LE(index + upgrades.at(static_cast<std::size_t>(d - 1)).pluslevel, highestIndex)
          << "highest level " << row + 1 << ", distance " << d;
    }
  }
}

// Fills the level text and the experience; the other three members stay empty. The experience
// serves as a mark that tells rows with the same level text apart.
PlayerLevelsInfo Level(std::string text, std::string exp) { return {std::move(text), std::move(exp), "", "", ""}; }

TEST(PlayerLevelLookup, ComparesTheLevelText) {
  const std::vector<PlayerLevelsInfo> rows = {Level("05", "1"), Level("5", "2"), Level("5", "3"), Level("6", "4")};
  ASSERT_NE(FindPlayerLevel(rows, 5), nullptr);
  EXPECT_EQ(FindPlayerLevel(rows, 5)->levelUpEXP, "2");  // "05" is not 5; the first match wins
  EXPECT_EQ(FindPlayerLevel(rows, 6)->levelUpEXP, "4");
  EXPECT_EQ(FindPlayerLevel(rows, 7), nullptr);
  // A negative level must find nothing, not the row with the same digits.
  EXPECT_EQ(FindPlayerLevel(rows, -5), nullptr);
}

// Sets only the id, by which the tests recognise a row, and the card number, which is a text like
// the other table values.
CardBuffInfo Card(std::string id, std::string card1) { return {std::move(id), "", "", "", std::move(card1), ""}; }

// Reduces rows to their ids, so that one comparison checks both which rows were chosen and their
// order.
std::vector<std::string> Ids(const std::vector<CardBuffInfo>& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row.id);
  return ids;
}

TEST(CardLookup, SplitsTheCardsInTableOrder) {
  // " 1" counts as card 1 because the number is parsed, not compared as text. Card 3 belongs to
  // neither list and is left out without an error.
  const std::vector<CardBuffInfo> cards = {Card("a", "1"), Card("b", "2"), Card("c", " 1"), Card("d", "2"),
                                           Card("e", "3")};
  EXPECT_THAT(Ids(SelectCardRows(cards, 1)), ::testing::ElementsAre("a", "c"));
  EXPECT_THAT(Ids(SelectCardRows(cards, 2)), ::testing::ElementsAre("b", "d"));
}

TEST(CardLookup, ACardNumberThatIsNoIntegerNamesItsRow) {
  const std::vector<CardBuffInfo> cards = {Card("a", "1"), Card("b", "two")};
  try {
    // The bad row belongs to no known card, yet asking for card 1 must still fail: its number
    // cannot be read, so it cannot be ruled out. Rows in the message count from 0, so "two" is in
    // row 1.
    SelectCardRows(cards, 1);
    FAIL() << "expected a failure";
  } catch (const platform::ProgrammingError& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr("Data/CardBuffInfo"), HasSubstr("row 1"), HasSubstr("two")));
  }
}

// Levels count from 1 and positions from 0. With three rows, level 3 reads position 2, and levels
// 4 and 100 stay there too.
TEST(CardLookup, LevelsBeyondTheListUseTheLastRow) {
  const std::vector<CardBuffInfo> list = {Card("1", "1"), Card("2", "1"), Card("3", "1")};
  const struct {
    int level;
    const char* id;
  } cases[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "3"}, {100, "3"}};
  for (const auto& c : cases) EXPECT_EQ(CardRowForLevel(list, c.level).id, c.id) << "level " << c.level;
  // Only the upper end is held back to the list; a level below 1 is an error by the caller.
  EXPECT_THROW(CardRowForLevel(list, 0), platform::ProgrammingError);
  // An empty list has no last row to fall back on, so even level 1 throws.
  EXPECT_THROW(CardRowForLevel({}, 1), platform::ProgrammingError);
}

TEST(RowLookup, APositionOutsideTheTableNamesTheTable) {
  const std::vector<int> rows = {10, 11, 12};
  EXPECT_EQ(RowAt(rows, 0, "Data/FreeGiftInfo"), 10);
  EXPECT_EQ(RowAt(rows, 2, "Data/FreeGiftInfo"), 12);
  // 3 is the first position past a table of three rows, and -1 must not be turned into a large
  // unsigned position.
  for (int index : {-1, 3, 40}) {
    try {
      RowAt(rows, index, "Data/FreeGiftInfo");
      FAIL() << "index " << index;
    } catch (const platform::ProgrammingError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("Data/FreeGiftInfo"), HasSubstr("row " + std::to_string(index)),
                                      HasSubstr("3 rows")));
    }
  }
}

// Every shape of a bad table file, through one of the four tables.
TEST(JsonTableFailures, NameTheTableAndTheRow) {
  const struct {
    const char* text;
    // Each of these parts must appear somewhere in the message; the rest of the wording is free.
    std::vector<std::string> expected;
  } cases[] = {
      {"[{\"playerLevel\": \"1\"", {"Data/PlayerLevelsInfo"}},
      {"{\"playerLevel\": \"1\"}", {"Data/PlayerLevelsInfo", "not a JSON array"}},
      {R"([{"playerLevel":"1","levelUpEXP":"5","maxSpace":"4","levelUpReward":"0","rewardDiamond":"0"}, 7])",
       {"Data/PlayerLevelsInfo", "row 1", "not a JSON object"}},
      {R"([{"playerLevel":"1","levelUpEXP":"5","maxSpace":"4","levelUpReward":"0","rewardDiamond":"0"},
          {"playerLevel":"2","levelUpEXP":"5","maxSpace":"4","levelUpReward":"0","rewardDiamond":"0"},
          {"playerLevel":"3","maxSpace":"4","levelUpReward":"0","rewardDiamond":"0"}])",
       {"Data/PlayerLevelsInfo", "row 2", "\"levelUpEXP\"", "missing"}},
      {R"([{"playerLevel":1,"levelUpEXP":"5","maxSpace":"4","levelUpReward":"0","rewardDiamond":"0"}])",
       {"Data/PlayerLevelsInfo", "row 0", "\"playerLevel\"", "not a string"}},
  };
  for (const auto& c : cases) {
    // Each case gets a folder of its own, so no file from an earlier case can be read by mistake.
    ScratchDataRoot root;
    root.Put("Data/PlayerLevelsInfo.json", c.text);
    // The unary plus turns both lambdas into plain function pointers, which gives the list a
    // single element type. Loading the table and parsing its text must fail with the same details.
    for (auto load : {+[] { LoadPlayerLevelsTable(); },
                      +[] { ParsePlayerLevelsTable(platform::Resources::LoadText("Data/PlayerLevelsInfo")); }}) {
      try {
        load();
        // Records the failure without leaving the test, so the remaining shapes are still tried.
        ADD_FAILURE() << "loaded: " << c.text;
      } catch (const platform::ResourceError& error) {
        for (const std::string& part : c.expected) EXPECT_THAT(error.what(), HasSubstr(part)) << c.text;
      }
    }
  }
}

TEST(JsonTableFailures, AMissingFileNamesItsPath) {
  // The root stays empty, so each loader must fail on the missing file itself.
  ScratchDataRoot root;
  struct Table {
    const char* path;
    void (*load)();
  };
  const Table tables[] = {{"Data/GunsProperty", [] { LoadGunPropertyTable(); }},
                          {"Data/CardBuffInfo", [] { LoadCardBuffTable(); }},
                          {"Data/PlayerLevelsInfo", [] { LoadPlayerLevelsTable(); }},
                          {"Data/FreeGiftInfo", [] { LoadFreeGiftTable(); }}};
  for (const Table& table : tables) {
    try {
      table.load();
      ADD_FAILURE() << table.path;
    } catch (const platform::ResourceError& error) {
      EXPECT_THAT(error.what(), HasSubstr(table.path));
    }
  }
}

TEST(JsonTables, ReadTheMembersOfTheRecordAndSkipTheOthers) {
  // The second row has its members in another order and the first has one that the record does not
  // know. Members are therefore found by name, and unknown ones are no error.
  const auto rows = ParseFreeGiftTable(R"([
    {"level": "1", "randomLevel1": "1", "randomWeight": "35", "randomLevel2": "2", "comment": "x"},
    {"randomLevel2": "4", "randomWeight": "60", "randomLevel1": "3", "level": "2"}])");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].randomWeight, "35");  // kept as text; scaled where it is used
  EXPECT_EQ(rows[1].level, "2");
  EXPECT_EQ(rows[1].randomLevel1, "3");
  EXPECT_EQ(rows[1].randomLevel2, "4");
  // An empty array is a valid table without rows, unlike a text that is not an array.
  EXPECT_TRUE(ParseFreeGiftTable("[]").empty());
}

TEST(PoolFiles, ReadBackWhatTheyWrite) {
  // 0.01f * 30.0f is a computed value that may need more digits than a short decimal. The writer
  // has to print enough of them for the exact comparison below.
  AirDropPool airDrop{{{1, 1, 0.35f, 2}, {2, 1, 0.01f * 30.0f, 2}, {40, 30, 1.0f, 31}}};
  const AirDropPool airDropBack = ParsePool<AirDropPool>(PoolToJsonText(airDrop), "test");
  ASSERT_EQ(airDropBack.airDropDatas.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(airDropBack.airDropDatas[i].level, airDrop.airDropDatas[i].level);
    EXPECT_EQ(airDropBack.airDropDatas[i].randomWeight, airDrop.airDropDatas[i].randomWeight);  // exactly
    EXPECT_EQ(airDropBack.airDropDatas[i].randomLevel2, airDrop.airDropDatas[i].randomLevel2);
  }
  // The second entry has an empty diamondBuy list, which must be written as a list and read back
  // as one. The two lists of the first entry differ, so swapping them would show.
  QuickBuyPool quickBuy{{{3, {4, 3}, {2, 1}, 3}, {4, {}, {7}, 0}}};
  const QuickBuyPool quickBuyBack = ParsePool<QuickBuyPool>(PoolToJsonText(quickBuy), "test");
  ASSERT_EQ(quickBuyBack.quickBuyPools.size(), 2u);
  EXPECT_EQ(quickBuyBack.quickBuyPools[0].diamondBuy, (std::vector<std::int32_t>{4, 3}));
  EXPECT_EQ(quickBuyBack.quickBuyPools[0].coinsBuy, (std::vector<std::int32_t>{2, 1}));
  EXPECT_TRUE(quickBuyBack.quickBuyPools[1].diamondBuy.empty());
  // The quotes inside the reward must be escaped on writing, and the Chinese prize must keep its
  // bytes.
  LuckyWheelPool wheel{{{1, "Wheel_Reward_\"x\"", "幸运", 24}}};
  const LuckyWheelPool wheelBack = ParsePool<LuckyWheelPool>(PoolToJsonText(wheel), "test");
  ASSERT_EQ(wheelBack.luckyWheelDatas.size(), 1u);
  EXPECT_EQ(wheelBack.luckyWheelDatas[0].reward, "Wheel_Reward_\"x\"");
  EXPECT_EQ(wheelBack.luckyWheelDatas[0].prize, "幸运");
  // An empty pool must still write its list, because a file without that list is refused on
  // reading.
  EXPECT_TRUE(ParsePool<SignInPool>(PoolToJsonText(SignInPool{}), "test").signInDatas.empty());
}

TEST(PoolFiles, ABadFileNamesTheFileAndTheRow) {
  const struct {
    const char* text;
    // The parts name what is wrong as well as where. The last two cases lie one above the largest
    // and one below the smallest 32-bit integer, so a value that would wrap must be refused.
    std::vector<std::string> expected;
  } cases[] = {
      {"{\"signInDatas\": [", {"SignInPool"}},
      {"[]", {"SignInPool", "not a JSON object"}},
      {"{\"airDropDatas\": []}", {"SignInPool", "no list \"signInDatas\""}},
      {"{\"signInDatas\": {}}", {"SignInPool", "no list \"signInDatas\""}},
      {R"({"signInDatas": [{"checkdays": 1, "rewarddiamond": 10}, "day"]})",
       {"SignInPool", "row 1", "not a JSON object"}},
      {R"({"signInDatas": [{"checkdays": 1}]})", {"SignInPool", "row 0", "\"rewarddiamond\"", "missing"}},
      {R"({"signInDatas": [{"checkdays": 1, "rewarddiamond": 10}, {"checkdays": 2, "rewarddiamond": "20"}]})",
       {"SignInPool", "row 1", "\"rewarddiamond\"", "not an integer"}},
      {R"({"signInDatas": [{"checkdays": 1.5, "rewarddiamond": 10}]})", {"row 0", "\"checkdays\"", "not an integer"}},
      {R"({"signInDatas": [{"checkdays": 2147483648, "rewarddiamond": 10}]})", {"row 0", "32-bit"}},
      {R"({"signInDatas": [{"checkdays": -2147483649, "rewarddiamond": 10}]})", {"row 0", "32-bit"}},
  };
  for (const auto& c : cases) {
    ScratchDataRoot root;
    // Pools are read from another folder than the tables, so the file has to be put there for the
    // loader to reach it.
    root.Put("ComResources/Data/SignInPool.json", c.text);
    try {
      LoadPool<SignInPool>();
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const platform::ResourceError& error) {
      for (const std::string& part : c.expected) EXPECT_THAT(error.what(), HasSubstr(part)) << c.text;
    }
  }
}

TEST(PoolFiles, FieldsOfTheWrongKindAreRefused) {
  const struct {
    const char* text;
    // Each text has a single bad member, so the message can be held to that member. 1e300 is a
    // valid number in double precision, but a float ends near 3.4e38.
    const char* expected;
  } cases[] = {
      {R"({"airDropDatas": [{"level": 1, "randomLevel1": 1, "randomWeight": "0.5", "randomLevel2": 2}]})",
       "\"randomWeight\" is not a number"},
      {R"({"airDropDatas": [{"level": 1, "randomLevel1": 1, "randomWeight": 1e300, "randomLevel2": 2}]})",
       "\"randomWeight\" is out of the single-precision range"},
      {R"({"quickBuyPools": [{"level": 1, "diamondBuy": [1], "coinsBuy": 1, "AdGift": 0}]})",
       "\"coinsBuy\" is not an array"},
      {R"({"quickBuyPools": [{"level": 1, "diamondBuy": [1, "2"], "coinsBuy": [1], "AdGift": 0}]})",
       "\"diamondBuy\" is not an integer"},
      {R"({"luckyWheelDatas": [{"id": 1, "reward": 5, "prize": "p", "probability": 1}]})",
       "\"reward\" is not a string"},
  };
  for (const auto& c : cases) {
    const std::string text = c.text;
    try {
      // The name of the list in the text chooses the pool type. Each text holds just one of the
      // three names, so exactly one of these parses runs.
      if (text.find("airDropDatas") != std::string::npos) ParsePool<AirDropPool>(text, "pool.json");
      if (text.find("quickBuyPools") != std::string::npos) ParsePool<QuickBuyPool>(text, "pool.json");
      if (text.find("luckyWheelDatas") != std::string::npos) ParsePool<LuckyWheelPool>(text, "pool.json");
      ADD_FAILURE() << "parsed: " << text;
    } catch (const platform::ResourceError& error) {
      EXPECT_THAT(error.what(), AllOf(HasSubstr("pool.json"), HasSubstr("row 0"), HasSubstr(c.expected)));
    }
  }
}

TEST(PoolFiles, AMissingPoolIsNothingOrAnError) {
  ScratchDataRoot root;
  // The two loaders differ only in how they treat a missing file: this one gives an empty
  // optional, while LoadPool below throws with the path.
  EXPECT_FALSE(TryLoadPool<LuckyWheelPool>().has_value());
  try {
    LoadPool<LuckyWheelPool>();
    FAIL() << "expected a failure";
  } catch (const platform::ResourceError& error) {
    EXPECT_THAT(error.what(), HasSubstr("ComResources/Data/LuckyWheelPool"));
  }
  root.Put("ComResources/Data/LuckyWheelPool.json",
           R"({"luckyWheelDatas": [{"id": 3, "reward": "r", "prize": "p", "probability": 20}]})");
  // The same call found nothing before the file was written, so a miss must not be remembered.
  auto pool = TryLoadPool<LuckyWheelPool>();
  ASSERT_TRUE(pool.has_value());
  ASSERT_EQ(pool->luckyWheelDatas.size(), 1u);
  EXPECT_EQ(pool->luckyWheelDatas[0].id, 3);
  EXPECT_EQ(pool->luckyWheelDatas[0].probability, 20);
}

// Two complete unit rows. The resourceID of the second is "7", not "1", so a test can tell that a
// row was found by its position and not by that number.
constexpr const char* kTwoUnits = R"([
  {"name":"Gun_Name_1","id":"1","power":"60","profitPerSecond":"5","mergeExp":"1","planePrice":"1K",
   "planePriceCoefficient":"1.08","diamondPrice":"10","diamondReward":"6","resourceID":"0","speed":"1",
   "weight":"1","percent":"0","gunType":"1","revenuecycle":"1","totalPercycle":"5"},
  {"name":"Gun_Name_2","id":"2","power":"70","profitPerSecond":"13","mergeExp":"1","planePrice":"3.5K",
   "planePriceCoefficient":"1.08","diamondPrice":"10","diamondReward":"7","resourceID":"7","speed":"1",
   "weight":"1","percent":"0","gunType":"1","revenuecycle":"1","totalPercycle":"13"}])";

TEST(PropertyManagerTest, LoadsTheUnitTableOnFirstUse) {
  ScratchDataRoot root;
  root.Put("Data/GunsProperty.json", kTwoUnits);
  PropertyManager manager;
  EXPECT_FALSE(manager.IsLoaded());
  // The first access loads the table. Index 1 means the second row, whose id is "2".
  EXPECT_EQ(manager.GetGunProp(1).resourceID, "7");
  EXPECT_TRUE(manager.IsLoaded());
  EXPECT_EQ(manager.GunPropList.size(), 2u);
  EXPECT_EQ(manager.GetGunProp(0).planePrice, "1K");
  try {
    // The table has rows 0 and 1, so 2 is the first index that is out of range.
    manager.GetGunProp(2);
    FAIL() << "expected a failure";
  } catch (const platform::ProgrammingError& error) {
    EXPECT_THAT(error.what(), AllOf(HasSubstr("Data/GunsProperty"), HasSubstr("row 2")));
  }
}

TEST(PropertyManagerTest, AFailedLoadIsTriedAgainOnTheNextUse) {
  ScratchDataRoot root;
  PropertyManager manager;
  // The file is not there yet. The failed load must leave the manager unloaded, or the next access
  // would look into an empty table.
  EXPECT_THROW(manager.GetGunProp(0), platform::ResourceError);
  EXPECT_FALSE(manager.IsLoaded());
  // With the file now in place, the same manager must succeed without being reset.
  root.Put("Data/GunsProperty.json", kTwoUnits);
  EXPECT_EQ(manager.GetGunProp(0).name, "Gun_Name_1");
}

TEST(TableNumbers, ParseTheTextsOfTheTables) {
  const struct {
    const char* text;
    // An empty optional means that the text must be refused. The two parsers are judged apart,
    // since "1.5" and "1e3" are numbers but not table integers.
    std::optional<std::int32_t> integer;
    std::optional<float> number;
  } cases[] = {
      {"12", 12, 12.0f},
      {" 7 ", 7, 7.0f},
      {"-3", -3, -3.0f},
      {"+4", 4, 4.0f},
      {"2147483647", 2147483647, 2147483647.0f},
      {"2147483648", std::nullopt, 2147483648.0f},
      {"1.5", std::nullopt, 1.5f},
      {"1e3", std::nullopt, 1000.0f},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"5x", std::nullopt, std::nullopt},
      {"+-5", std::nullopt, std::nullopt},
      {"1e60", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
  };
  // 2147483647 has no exact float; the nearest is 2147483648, so the rows for these two texts
  // expect the same float though only the first is an integer. "1e60" is refused by both parsers,
  // being too large for a float as well.
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTableInt32(c.text), c.integer) << "\"" << c.text << "\"";
    EXPECT_EQ(ParseTableFloat(c.text), c.number) << "\"" << c.text << "\"";
  }
}

}  // namespace
}  // namespace game
