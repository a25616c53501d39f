// The save file's JSON form and cipher: the exact text written, the committed
// fixture both ways, an outside reader of the fixture, and the reading rules.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/io_helper.h"
#include "core/save_data_json.h"
#include "core/settings.h"
#include "platform/runtime/wall_clock.h"
#include "support/date_time_printing.h"
#include "support/fixed_save_state.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// Takes the player record through its two layers, JSON and then AES-256 in Base64, first one layer
// at a time and then as a whole file. Writing is compared as exact text, because a changed member
// order or number form would alter the file. Reading starts from a zero-valued record, applies the
// changes a case expects and compares the result with the decoded one, both as values and as text.
// Text that does not describe a record has to end in SaveFormatError. The key comes from the
// default settings and is shared by the fixture tests.
const std::string kKey = game::Settings{}.save.cipher_key;

class SaveFormat : public ::testing::Test {
 protected:
  void SetUp() override { game::Settings::SetCurrent(testsupport::TestSettings()); }

  // The offset matters more than the hour: 00:30 at -02:00 is 02:30 UTC and is expected below as
  // 10:30 local time, which takes an offset of +8 hours.
  platform::ManualWallClock clock{DateTime(2024, 3, 15, 10, 0, 0), FixedStateUtcOffset()};
  platform::ScopedWallClock installed{clock};
};

// Adjacent raw strings join into one line without breaks. Absent lists are written as null, whole
// floating-point values keep a decimal (20000.0) while integers have none (10), and these dates
// carry no offset. LastWatchAdGiveGubTime starts at year 1, not 2019 like the other dates.
TEST_F(SaveFormat, DefaultStateIsWrittenWithTheStartingValues) {
  EXPECT_EQ(IOHelper::SerializeObject(SaveDataCom::GetDefaultSaveData()),
            R"({"PlantList":null,"MuteBgm":false,"MuteEffect":false,"VibrateState":true,"BeiList":null,)"
            R"("ExtraGuns":null,"LastSignInDay":"2019-01-01T00:00:00","LastGetVideoRewardDay":"2019-01-01T00:00:00",)"
            R"("LastGetMergeRewardDay":"2019-01-01T00:00:00","LastOpenGameTime":"2019-01-01T00:00:00",)"
            R"("LastQuitGameTime":"2019-01-01T00:00:00","LastWatchAdTime":"2019-01-01T00:00:00",)"
            R"("LastRotateWheelTime":"2019-01-01T00:00:00","LastShouLimitCoinTime":"2019-01-01T00:00:00",)"
            R"("LastClickGetDiamondTime":"2019-01-01T00:00:00","LastWatchAdGiveGubTime":"0001-01-01T00:00:00",)"
            R"("CurDayGetDianmondCount":10,"CurDayLastLimitCoinTimes":10,"AdGiftIndex":1,)"
            R"("CurDayLastRotateWheelTimes":3,"WeatherGuide":false,"WeatherGuideStep":0,"CombineGuide":false,)"
            R"("CombineGuideStep":0,"NowStep":0,"ShootingNowStep":0,"SignInTimes":0,"DiamondNum":0,)"
            R"("CoinsNum":20000.0,"PlayerLevel":1,"PlayerExp":0,"MaxGunLevel":1,"WatchAdTimes":0,"speed":1.0,)"
            R"("income":1.0,"Card1Level":0,"Card2Level":0,"IsSpeedTimeInfinite":false,"LastSpeedTime":0.0,)"
            R"("LastIncomeTime":0.0,"isInWheelIncome":false,"NeedSendGunNum":0,"NowRandomGun":1,"HeadIcon":1,)"
            R"("PlayerName":"","RewardAdTimes":0,"VIPLevel":0,"RMB_Number":0.0,"OpenMobleDebug":false,)"
            R"("NowCity":null,"NowCityId":null,"Weather24H":"","Weather24HGetTime":"2019-01-01T00:00:00",)"
            R"("WeatherAir":"","Weather15D":"","LifeSuggest":"","WeatherOtherGetTime":"2019-01-01T00:00:00",)"
            R"("PendingWheelPrize":null})");
}

TEST_F(SaveFormat, FixedStateEncodesToTheCommittedFixtureAndBack) {
  const std::string json = SaveFixture("fixed_state.json");
  const std::string file = SaveFixture("ComSave");

  // The layers are checked separately, so a failure tells whether the JSON or the cipher changed.
  // Comparing cipher text works because ECB mode has no random start value: the same text and key
  // give the same bytes.
  EXPECT_EQ(IOHelper::SerializeObject(FixedSaveState()), json);
  EXPECT_EQ(IOHelper::RijndaelEncrypt(json, kKey), file);

  EXPECT_EQ(IOHelper::RijndaelDecrypt(file, kKey), json);
  const SaveDataCom decoded = IOHelper::DeserializeObject(json);
  EXPECT_EQ(decoded, FixedSaveState());
  // Equal ticks are not enough: the kinds must survive, or offsets would be lost.
  EXPECT_EQ(IOHelper::SerializeObject(decoded), json);

  // The same round trip through a real file. The rewritten bytes must equal the fixture, so
  // SetData may not add as much as a final newline.
  TempHome home;
  const std::filesystem::path path = home.Path() / "ComSave";
  WriteBytes(path, file);
  EXPECT_EQ(IOHelper::GetData(path.string()), FixedSaveState());
  IOHelper::SetData(path.string(), FixedSaveState());
  EXPECT_EQ(ReadBytes(path), file);
}

TEST_F(SaveFormat, OpensslCommandLineDecryptsTheFixtureToTheExactJson) {
  // The shell returns 0 when it finds the command. A machine without it skips the test instead of
  // failing it.
  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl command not installed";
  TempHome scratch;
  // The -K option wants the key as hexadecimal, two digits a byte, so 32 bytes become 64 digits;
  // the letter 'a' (0x61) gives "61". The bytes are read as unsigned because a negative char would
  // index outside the digit table.
  std::string hexKey;
  for (const unsigned char byte : kKey) {
    static constexpr char kDigits[] = "0123456789abcdef";
    hexKey += kDigits[byte >> 4];
    hexKey += kDigits[byte & 0xF];
  }
  const std::filesystem::path out = scratch.Path() / "plain.json";
  // -A makes openssl take the Base64 as a single line, however long. ECB needs no start value, and
  // openssl removes the padding by default. The single quotes keep paths with spaces together.
  const std::string command = "openssl enc -d -aes-256-ecb -K " + hexKey + " -base64 -A -in '" +
                              SaveFixturePath("ComSave").string() + "' -out '" + out.string() + "'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only after
  // WIFEXITED holds. The test stops here on failure, since the output file may then be absent or
  // incomplete.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  EXPECT_EQ(ReadBytes(out), SaveFixture("fixed_state.json"));
}

// The expectation is a function that edits a record, so a case names just the members its text
// sets and the rest are still compared at zero.
struct ReadCase {
  std::string name;
  std::string json;
  std::function<void(SaveDataCom&)> expected;  // changes to the zero-valued record
};

TEST_F(SaveFormat, ReadsAnyOrderIgnoresUnknownMembersAndLeavesMissingOnesAtZero) {
  // A missing member does not fall back to the starting state: CoinsNum becomes 0, not 20000. In
  // the last case the fraction .5 is half a second, so 500 milliseconds.
  const std::vector<ReadCase> cases = {
      {"empty object: zero values, not the defaults", "{}", [](SaveDataCom&) {}},
      {"members in another order", R"({"PlayerName":"Ana","CoinsNum":2.5,"PlayerLevel":5,"MuteBgm":true})",
       [](SaveDataCom& d) {
         d.PlayerName = "Ana";
         d.CoinsNum = 2.5;
         d.PlayerLevel = 5;
         d.MuteBgm = true;
       }},
      {"unknown members of a later version",
       R"({"SkinId":4,"Pets":[{"kind":"cat"}],"CoinsNum":7.0,"PlantList":[{"Id":2,"Shiny":true}]})",
       [](SaveDataCom& d) {
         d.CoinsNum = 7;
         // The unknown member inside the plant entry is skipped just like those at the top level,
         // and the Id beside it is still read.
         d.PlantList = std::vector<std::optional<PlantSaveData>>{PlantSaveData()};
         (*d.PlantList)[0]->Id = 2;
       }},
      {"absent board list", R"({"PlantList":null,"BeiList":null,"NowCity":null})", [](SaveDataCom&) {}},
      {"empty board slots and empty lists", R"({"PlantList":[null,{"Id":1},null],"BeiList":[],"ExtraGuns":[]})",
       [](SaveDataCom& d) {
         PlantSaveData one;
         one.Id = 1;
         // A null entry keeps its place: three entries in the text give three slots, with the
         // plant at index 1. Dropping the nulls would move it to index 0.
         d.PlantList = std::vector<std::optional<PlantSaveData>>{std::nullopt, one, std::nullopt};
         // An empty list is not an absent one: [] gives a list with no entries, null gives no
         // list.
         d.BeiList.emplace();
         d.ExtraGuns.emplace();
       }},
      {"integers in float and double fields", R"({"speed":2,"CoinsNum":20000})",
       [](SaveDataCom& d) {
         d.speed = 2;
         // Written back, this gains its decimal again, as 20000.0.
         d.CoinsNum = 20000;
       }},
      {"an offset is converted to local time", R"({"LastOpenGameTime":"2024-03-15T00:30:00-02:00"})",
       [](SaveDataCom& d) { d.LastOpenGameTime = DateTime(2024, 3, 15, 10, 30, 0, 0, DateTimeKind::Local); }},
      {"no offset is taken as it stands", R"({"LastSignInDay":"2024-03-15T00:30:00.5"})",
       [](SaveDataCom& d) { d.LastSignInDay = DateTime(2024, 3, 15, 0, 30, 0, 500); }},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveDataCom expected;
    c.expected(expected);
    const SaveDataCom read = IOHelper::DeserializeObject(c.json);
    EXPECT_EQ(read, expected);
    // The text is compared too because equal dates may still differ in kind, and a lost kind shows
    // in what is written.
    EXPECT_EQ(IOHelper::SerializeObject(read), IOHelper::SerializeObject(expected));
  }
}

TEST_F(SaveFormat, TextThatIsNotTheRecordIsAFormatError) {
  // "null" is valid JSON but no object. 4294967296 is 2 to the power 32, which cut to 32 bits
  // would silently read as 0. 1e39 lies above the largest float, about 3.4e38, though a double
  // could hold it. The byte 0xff occurs in no UTF-8 text, and that case uses an ordinary string
  // because a raw one would not turn the escape into a byte.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"cut short", R"({"CoinsNum":)"},
      {"not JSON", "PlantList=1"},
      {"an array", "[1,2]"},
      {"null", "null"},
      {"a string for an int", R"({"PlayerLevel":"1"})"},
      {"a fraction for an int", R"({"DiamondNum":1.5})"},
      {"beyond 32 bits", R"({"DiamondNum":4294967296})"},
      {"a float beyond its range", R"({"speed":1e39})"},
      {"a date that is no date", R"({"LastSignInDay":"yesterday"})"},
      {"a number for a date", R"({"LastSignInDay":0})"},
      {"a board entry that is no object", R"({"PlantList":[3]})"},
      {"ill-formed UTF-8", "{\"PlayerName\":\"\xff\"}"},
  };
  for (const auto& [name, json] : cases) {
    SCOPED_TRACE(name);
    EXPECT_THROW(IOHelper::DeserializeObject(json), SaveFormatError);
  }
}

}  // namespace
}  // namespace game
