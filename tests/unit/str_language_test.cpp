// The language texts: lookups with the key fallback and the line-break rule,
// tables that must not load, and the packaged table covering every key the
// game looks up.

#include "core/str_language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/panel_manager.h"
#include "core/tables/json_tables.h"
#include "core/tables/pool_files.h"
#include "panels/tips_type.h"
#include "reporting/chinese_mode.h"
#include "support/panel_test_support.h"
#include "support/temporary_directory.h"

namespace game {
namespace {

// A data root holding only a text table.
class TextTableRoot {
 public:
  // The folder comes first because ofstream does not create one. The stream is a temporary, closed
  // at the end of its statement, so the table is complete on disk before a game starts. Binary
  // mode keeps the bytes as given.
  explicit TextTableRoot(const std::string& table) {
    std::filesystem::create_directories(dir.Path() / "Data");
    std::ofstream(dir.Path() / "Data/StrLanguage.json", std::ios::binary) << table;
  }
  // Tests declare the root before the game, so the directory outlives the game that reads from it.
  report_server::TemporaryDirectory dir;
};

struct LookupCase {
  const char* key;
  bool chinese;
  // The text after the line-break rule, or the key itself when the table has no such row.
  const char* expected;
};

class TextLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(TextLookupTest, GivesTheColumnOfTheLanguageWithItsLineBreaks) {
  // The raw string leaves escapes to the JSON parser. "first\\nsecond" is parsed to a backslash
  // and an n, which the lookup turns into a line break. "a\\\\nb" is parsed to two backslashes and
  // an n, so one backslash stays in front of the break.
  const TextTableRoot root(R"([
    {"key": "two_lines", "CH": "第一行\\n第二行", "EN": "first\\nsecond"},
    {"key": "lone_backslash", "CH": "a\\b\\", "EN": "a\\\\nb"},
    {"key": "plain", "CH": "金币", "EN": "Coins"}
  ])");
  testing::GameStart game(root.dir.Path());
  PanelManager* manager = PanelManager::Instance();
  // The language is chosen at lookup time, after the table has been loaded.
  manager->isChinese = GetParam().chinese;
  EXPECT_EQ(manager->GetStrLanguage(GetParam().key), GetParam().expected);
}

// A backslash not followed by n stays as it is, even at the end of the text. An unknown key gives
// itself, and so the empty key gives an empty text.
INSTANTIATE_TEST_SUITE_P(Cases, TextLookupTest,
                         ::testing::Values(LookupCase{"plain", true, "金币"}, LookupCase{"plain", false, "Coins"},
                                           LookupCase{"two_lines", true, "第一行\n第二行"},
                                           LookupCase{"two_lines", false, "first\nsecond"},
                                           LookupCase{"lone_backslash", true, "a\\b\\"},
                                           // backslash, then backslash-n
                                           LookupCase{"lone_backslash", false, "a\\\nb"},
                                           LookupCase{"Not in the table", true, "Not in the table"},
                                           LookupCase{"", false, ""}));

TEST(TextTableTest, TheManagerStartsInChineseAndItsFlagIsTheGamesChineseMode) {
  const TextTableRoot root(R"([{"key": "plain", "CH": "金币", "EN": "Coins"}])");
  testing::GameStart game(root.dir.Path());
  PanelManager* manager = PanelManager::Instance();
  EXPECT_TRUE(manager->isChinese);
  EXPECT_EQ(manager->_StrLanguage.size(), 1u);
  // The flag is changed once from each side, here through the manager and below through
  // SetChineseMode, to show that both read one state.
  manager->isChinese = false;
  EXPECT_FALSE(IsChineseMode());
  SetChineseMode(true);
  EXPECT_TRUE(manager->isChinese);
  EXPECT_EQ(manager->GetStrLanguage("plain"), "金币");
}

struct BadTableCase {
  // Becomes the test name, so letters and digits only.
  const char* name;
  const char* table;
  // A part of the message expected on stderr, not the whole of it.
  const char* reported;
};

class BadTextTableTest : public ::testing::TestWithParam<BadTableCase> {};

TEST_P(BadTextTableTest, FailsLoudlyAndLoadsNothing) {
  const TextTableRoot root(GetParam().table);
  testing::GameStart game(root.dir.Path());
  ::testing::internal::CaptureStderr();
  // Only this call is captured, so the complaint has to be printed while the manager is being
  // fetched.
  PanelManager* manager = PanelManager::Instance();
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find(GetParam().reported), std::string::npos) << reported;
  // One bad row rejects the whole table: in the duplicate case the FREEGET row is fine by itself
  // and still must not be kept.
  EXPECT_TRUE(manager->_StrLanguageDic.empty());
  // Each bad table mentions "locked", so getting the key back shows that none of its text got
  // through.
  EXPECT_EQ(manager->GetStrLanguage("locked"), "locked");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTextTableTest,
    ::testing::Values(BadTableCase{"DuplicateKey",
                                   R"([{"key": "locked", "CH": "未解锁", "EN": "Locked"},
                         {"key": "FREEGET", "CH": "免费领取", "EN": "Free"},
                         {"key": "locked", "CH": "锁定", "EN": "Locked"}])",
                                   "the key \"locked\" is given twice"},
                      BadTableCase{"NotAList", R"({"key": "locked", "CH": "未解锁", "EN": "Locked"})",
                                   "expected an array"},
                      BadTableCase{"TextThatIsANumber", R"([{"key": "locked", "CH": 1, "EN": "Locked"}])", "CH"},
                      BadTableCase{"NotJson", R"([{"key": "locked", )", "StrLanguage"}),
    [](const ::testing::TestParamInfo<BadTableCase>& info) { return std::string(info.param.name); });

// ---- the packaged table ----

std::set<std::string> KeysTheGameLooksUp() {
  // Keys that do not come from a table are listed by hand; the rest are collected from the data.
  // The set merges keys shared between sources.
  std::set<std::string> keys = {"locked", "FREEGET", "PURCHASED", "nextVIP", "dayNum", "WatchMore"};
  for (const GunPropertyData& unit : LoadGunPropertyTable()) keys.insert(unit.name);
  for (const CardBuffInfo& card : LoadCardBuffTable()) {
    keys.insert(card.name);
    keys.insert(card.description);
  }
  for (const LuckyWheelData& sector : LoadPool<LuckyWheelPool>().luckyWheelDatas) {
    keys.insert(sector.reward);
    keys.insert(sector.prize);
  }
  // Relies on the tip types running without gaps from 0 to CheckNetwork as the highest; a type
  // added after it has to become the new bound.
  for (int type = 0; type <= static_cast<int>(TipsType::CheckNetwork); ++type) {
    keys.insert(GetTipsString(static_cast<TipsType>(type)));
  }
  return keys;
}

TEST(PackagedTextTableTest, EveryKeyTheGameLooksUpHasBothLanguages) {
  testing::GameStart game;
  const PanelManager* manager = PanelManager::Instance();
  const std::set<std::string> keys = KeysTheGameLooksUp();
  // At least 87 different keys must be collected, so a table that comes back empty or short cannot
  // let the loop below pass with little to check.
  EXPECT_GE(keys.size(), 40u + 24u + 12u + 5u + 6u);
  for (const std::string& key : keys) {
    const auto found = manager->_StrLanguageDic.find(key);
    // Has to stop the test here, since the lines below read through the iterator.
    ASSERT_NE(found, manager->_StrLanguageDic.end()) << "no text for \"" << key << "\"";
    EXPECT_FALSE(found->second.CH.empty()) << key;
    EXPECT_FALSE(found->second.EN.empty()) << key;
    // The same text in both columns counts as a missing translation.
    EXPECT_NE(found->second.CH, found->second.EN) << key << " is not translated";
  }
}

TEST(PackagedTextTableTest, CountedTextsKeepTheirPlaceholder) {
  testing::GameStart game;
  PanelManager* manager = PanelManager::Instance();
  for (bool chinese : {true, false}) {
    manager->isChinese = chinese;
    // Both texts must hold "{0}" in either language, or there would be no place to put the number.
    for (const char* key : {"dayNum", "WatchMore"}) {
      EXPECT_NE(manager->GetStrLanguage(key).find("{0}"), std::string::npos) << key;
    }
  }
}

}  // namespace
}  // namespace game
