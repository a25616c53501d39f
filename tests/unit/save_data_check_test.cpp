// A save that reads but holds values the tables do not allow: each gets its
// repair, reported on standard error; a save with nothing of a player in it
// is set aside; a line break after the Base64 text is accepted.

#include "core/save_data_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/res/resources.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "support/fixed_save_state.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Gives each test a temporary home, a fixed clock and the packaged tables. Members are built in
// order and destroyed in reverse, so the clock is there before it is installed and outlives the
// installation, and the runtime goes first.
class SaveDataCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Resources::SetDataRoot(std::filesystem::path(TARNVALE_SOURCE_DIR) / "data");
  }
  // The data root is shared by the whole process, so it must be put back for the tests that
  // follow.
  void TearDown() override { platform::Resources::SetDataRoot(previousRoot_); }

  // What a start reads from a file holding `data`, and what it reported.
  SaveDataCom Load(const SaveDataCom& data, std::string& reported) {
    // Written before the capture starts, so that only messages from loading count as reported.
    WriteSaveFile(data);
    ::testing::internal::CaptureStderr();
    SaveDataCom loaded = SaveManagerCom::LoadSaveData();
    reported = ::testing::internal::GetCapturedStderr();
    return loaded;
  }

  // Returns a sorted set of bare names, because directory iteration has no fixed order.
  static std::set<std::string> FilesInDirectory() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GetConst::SAVEDATA_DIRECTORY())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  // Read while the fixture is constructed, before SetUp points the root elsewhere.
  std::filesystem::path previousRoot_ = platform::Resources::DataRoot();
  TempHome home;
  // This time ends up in the name of a file that is set aside: 2024-03-15 08:30:00 gives the
  // suffix 20240315T083000.
  platform::ManualWallClock clock{platform::DateTime(2024, 3, 15, 8, 30, 0), FixedStateUtcOffset()};
  platform::ScopedWallClock installed{clock};
  platform::Runtime runtime;
};

// A board of units 0 .. 4 on slots 0 .. 4.
SaveDataCom WithUnits() {
  SaveDataCom data = FixedSaveState();
  // Starts with all 20 slots empty and then fills the first five. Each unit's id equals its slot,
  // so a unit that moved during a repair would be noticed.
  data.PlantList = std::vector<std::optional<PlantSaveData>>(20);
  for (int slot = 0; slot < 5; ++slot) data.PlantList->at(static_cast<std::size_t>(slot)) = PlantSaveData(slot);
  return data;
}

TEST_F(SaveDataCheck, EachImpossibleValueGetsItsRepair) {
  struct RepairCase {
    // Each case puts in one impossible value, checks the repaired field and names a fragment of
    // the message expected for it.
    const char* name;
    std::function<void(SaveDataCom&)> spoil;
    std::function<void(const SaveDataCom&)> check;
    const char* reported;
  };
  const int kHuge = std::numeric_limits<int>::max();
  // A bad unit leaves its slot empty and the list keeps its length, so the units behind it do not
  // move up. A failed ASSERT here leaves only this lambda, and the loop below goes on with its
  // other checks.
  const auto slotEmptiedOthersKept = [](const SaveDataCom& data) {
    ASSERT_EQ(data.PlantList->size(), 20u);
    EXPECT_FALSE(data.PlantList->at(2));
    for (int slot : {0, 1, 3, 4}) EXPECT_EQ(data.PlantList->at(static_cast<std::size_t>(slot))->Id, slot);
  };
  const std::vector<RepairCase> cases = {
      {"player level 0", [](SaveDataCom& d) { d.PlayerLevel = 0; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.PlayerLevel, 1); }, "PlayerLevel 0 is outside 1..30; set to 1"},
      {"player level negative", [](SaveDataCom& d) { d.PlayerLevel = -4; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.PlayerLevel, 1); }, "PlayerLevel -4 is outside 1..30; set to 1"},
      {"player level 1000", [](SaveDataCom& d) { d.PlayerLevel = 1000; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.PlayerLevel, 30); }, "PlayerLevel 1000 is outside 1..30; set to 30"},
      {"top unit level 0", [](SaveDataCom& d) { d.MaxGunLevel = 0; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.MaxGunLevel, 1); }, "MaxGunLevel 0 is outside 1..40; set to 1"},
      {"top unit level 1000", [](SaveDataCom& d) { d.MaxGunLevel = 1000; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.MaxGunLevel, 40); }, "MaxGunLevel 1000 is outside 1..40; set to 40"},
      {"unit id -1", [](SaveDataCom& d) { d.PlantList->at(2)->Id = -1; }, slotEmptiedOthersKept,
       "PlantList slot 2: unit id -1 is not in the unit table; the unit is removed"},
      {"unit id 40", [](SaveDataCom& d) { d.PlantList->at(2)->Id = 40; }, slotEmptiedOthersKept,
       "PlantList slot 2: unit id 40 is not in the unit table"},
      {"unit id 2^31-1", [kHuge](SaveDataCom& d) { d.PlantList->at(2)->Id = kHuge; }, slotEmptiedOthersKept,
       "unit id 2147483647 is not in the unit table"},
      {"a board longer than the 20 slots", [](SaveDataCom& d) { d.PlantList->resize(25, PlantSaveData(1)); },
       [](const SaveDataCom& d) { EXPECT_EQ(d.PlantList->size(), 20u); }, "PlantList has 25 entries"},
      {"queued units outside the table",
       [](SaveDataCom& d) {
         // The table's ids run from 0 to 39, so 40 is the first one outside. In the queue a bad
         // entry is removed and the rest close up, giving 3, 5, whereas the board keeps an empty
         // slot.
         d.ExtraGuns = std::vector<int>{3, 40, 5};
       },
       [](const SaveDataCom& d) {
         EXPECT_EQ(d.ExtraGuns, (std::vector<int>{3, 5}));
       },
       "ExtraGuns: unit id 40 is not in the unit table; dropped"},
      {"a price multiplier of 0",
       [](SaveDataCom& d) { d.BeiList = std::vector<double>(40, 2.0), d.BeiList->at(7) = 0; },
       [](const SaveDataCom& d) {
         // Only the bad entry is replaced; its neighbour keeps the saved 2.0.
         EXPECT_EQ(d.BeiList->at(7), 1.0);
         EXPECT_EQ(d.BeiList->at(8), 2.0);
       },
       "BeiList[7] 0.000000 is not a positive number; set to 1"},
      {"negative coins", [](SaveDataCom& d) { d.CoinsNum = -5; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.CoinsNum, 0); }, "CoinsNum -5.000000 is not a balance; set to 0"},
      {"negative diamonds", [](SaveDataCom& d) { d.DiamondNum = -1; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.DiamondNum, 0); }, "DiamondNum -1 is not a balance"},
      {"a quick-buy unit past the table", [](SaveDataCom& d) { d.NowRandomGun = 40; },
       [](const SaveDataCom& d) { EXPECT_EQ(d.NowRandomGun, 39); }, "NowRandomGun 40 is outside 0..39; set to 39"},
  };
  for (const RepairCase& each : cases) {
    SCOPED_TRACE(each.name);
    // A fresh save for each case, so that the damage from one does not carry over into the next.
    SaveDataCom spoiled = WithUnits();
    each.spoil(spoiled);
    std::string reported;
    const SaveDataCom loaded = Load(spoiled, reported);
    each.check(loaded);
    EXPECT_THAT(reported, HasSubstr(each.reported));
    // One line break means one message: a single bad value must not set off further repairs.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    // Everything else is as saved: only the impossible value changed.
    SaveDataCom expected = spoiled;
    // Applies the same repair in memory and compares the whole save. This alone would not show
    // that the repair is right, which is what the case's own check is for. The capture has ended
    // by now, so messages from this call are not counted.
    RepairSaveData(expected, SaveLimits{});
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(FilesInDirectory(), std::set<std::string>{"ComSave"}) << "nothing set aside";
  }
}

TEST_F(SaveDataCheck, AGoodSaveIsLoadedWithoutARepair) {
  std::string reported;
  // Guards against a repair that fires on valid values: the save must come back unchanged, and the
  // next line expects silence.
  EXPECT_EQ(Load(WithUnits(), reported), WithUnits());
  EXPECT_EQ(reported, "");
}

TEST_F(SaveDataCheck, TheLimitsAreThoseOfThePackagedTables) {
  // The tests above repair with the default SaveLimits, while this reads the limits from the
  // tables. If the tables change size, this fails until the defaults follow.
  const SaveLimits fromTables = SaveLimitsFromTables();
  EXPECT_EQ(fromTables.unitCount, SaveLimits{}.unitCount);
  EXPECT_EQ(fromTables.playerLevelCount, SaveLimits{}.playerLevelCount);
}

TEST_F(SaveDataCheck, ASaveWithNothingOfAPlayerIsSetAside) {
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  // The text is properly encrypted and is valid JSON, so reading it succeeds and only its lack of
  // content can cause the rejection.
  WriteBytes(GetConst::SAVEDATA_FILENAME(), IOHelper::RijndaelEncrypt("{}", Settings::Current().save.cipher_key));
  ::testing::internal::CaptureStderr();
  const SaveDataCom loaded = SaveManagerCom::LoadSaveData();
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(loaded, SaveDataCom::GetDefaultSaveData());
  EXPECT_THAT(reported, HasSubstr("it holds none of the player's state"));
  // Nothing is lost: the rejected save remains under a dated name beside ComSave, while the caller
  // gets the default data.
  EXPECT_EQ(FilesInDirectory(), (std::set<std::string>{"ComSave", "ComSave.corrupt-20240315T083000"}));
}

TEST_F(SaveDataCheck, ALineBreakAfterTheBase64TextIsAccepted) {
  for (const char* ending : {"\n", "\r\n"}) {
    // Written anew in each round, so that the second ending does not follow the first.
    WriteSaveFile(WithUnits());
    WriteBytes(GetConst::SAVEDATA_FILENAME(), ReadBytes(GetConst::SAVEDATA_FILENAME()) + ending);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SaveManagerCom::LoadSaveData(), WithUnits());
    // Equal data alone would not be enough; the line break must not be reported as damage either.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

}  // namespace
}  // namespace game
