// Loading the player state from the save file: once, when the save manager is
// made, never by reading the record; recovery from a file that cannot be read
// (kept aside, never deleted), and writes that a crash cannot break.

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/wall_clock.h"
#include "support/date_time_printing.h"
#include "support/fixed_save_state.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using platform::DateTime;

// Puts chosen bytes, a record or nothing at the save path, lets a save manager load it, then
// compares the record in memory, the bytes on disk and the names in the save directory. The manual
// clock stands still at 08:30:00 on 15 March 2024, so the names of files put aside are known in
// advance. A record belongs to the current runtime: a manager has to be created there before the
// record can be read, and a second load in one test needs either a new runtime or the expectation
// that nothing changes.
class SaveFile : public ::testing::Test {
 protected:
  // The directory is made here so that a test can write a save file before a manager exists.
  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  }

  static std::string FileName() { return GetConst::SAVEDATA_FILENAME(); }
  static std::filesystem::path Directory() { return GetConst::SAVEDATA_DIRECTORY(); }
  // Names go into a set, so the order of directory iteration does not matter and an exact match
  // also rules out strays such as a temporary file. The iterator throws when the directory is
  // missing, so it has to exist before this is called.
  static std::set<std::string> FilesInDirectory() {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Directory())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }
  // The record the save manager loads when it is made in the current runtime.
  static SaveDataCom& LoadedBySaveManager() {
    // Adding the component is what loads the record; without it the call to Instance() below would
    // throw ProgrammingError.
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    return SaveDataCom::Instance();
  }
  // The default record has no plant list at all, while the manager hands out an empty one, so a
  // freshly loaded default differs from GetDefaultSaveData() in this one field.
  static SaveDataCom DefaultWithEmptyBoard() {
    SaveDataCom data = SaveDataCom::GetDefaultSaveData();
    data.PlantList.emplace();
    return data;
  }

  TempHome home;
  // Declared before the object that installs it, and the runtime after both, so that destruction
  // in reverse order ends the runtime while clock and home still exist.
  platform::ManualWallClock clock{DateTime(2024, 3, 15, 8, 30, 0), FixedStateUtcOffset()};
  platform::ScopedWallClock installed{clock};
  platform::Runtime runtime;  // the game whose record is loaded
};

TEST_F(SaveFile, TheSaveManagerLoadsOnceAndGivesAnAbsentBoardAnEmptyList) {
  IOHelper::SetData(FileName(), SaveDataCom::GetDefaultSaveData());

  SaveDataCom& data = LoadedBySaveManager();
  EXPECT_EQ(data, DefaultWithEmptyBoard());

  data.CoinsNum = 5;
  // Changes the file behind the loaded record. If Instance() read the file again, the coins of the
  // fixed state would replace the 5.
  IOHelper::SetData(FileName(), FixedSaveState());
  EXPECT_EQ(&SaveDataCom::Instance(), &data);
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 5);
  // A second save manager (another screen's) replaces nothing either.
  EXPECT_EQ(&LoadedBySaveManager(), &data);
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 5);
}

TEST_F(SaveFile, ReadingTheRecordLoadsNothingAndAMissingFileIsAnError) {
  // With the directory gone, a read that quietly created a default save would show up as the
  // directory coming back.
  std::filesystem::remove_all(Directory());
  EXPECT_THROW(SaveDataCom::Instance(), platform::ProgrammingError);
  EXPECT_FALSE(std::filesystem::exists(Directory()));

  // The directory is back but holds no file, so the error comes from the missing file itself. The
  // empty listing afterwards shows that a direct load writes no default in its place.
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  EXPECT_THROW(SaveManagerCom::LoadSaveData(), platform::FileError);
  EXPECT_TRUE(FilesInDirectory().empty());
}

struct BadFile {
  std::string name;
  std::string bytes;
  std::string problem;  // part of the report
};

TEST_F(SaveFile, UnreadableFileIsKeptAsideReportedAndReplacedByTheDefaultState) {
  const std::string good = SaveFixture("ComSave");
  // Base64 turns 4 characters into 3 bytes and the cipher works on blocks of 16 bytes. 1001
  // characters leave one over, which is no group; 1000 give 750 bytes, which is 46 blocks and 14
  // bytes; 1024 give 768 bytes, exactly 48 blocks, but the last block with the padding is cut off.
  const std::vector<BadFile> cases = {
      {"empty", "", "the file is empty"},
      {"cut inside a Base64 group", good.substr(0, 1001), "invalid Base64"},
      {"cut inside a cipher block", good.substr(0, 1000), "does not decipher"},
      {"cut at a block end", good.substr(0, 1024), "does not decipher"},
      {"foreign text", "hello, world\n", "invalid Base64"},
      {"another key", IOHelper::RijndaelEncrypt("{}", "anotherthirtytwoletterkeyabcdefg"), "does not decipher"},
      {"enciphered but not JSON", IOHelper::RijndaelEncrypt("CoinsNum=5", game::Settings{}.save.cipher_key),
       "not JSON"},
      {"enciphered JSON of another shape", IOHelper::RijndaelEncrypt("[5]", game::Settings{}.save.cipher_key),
       "not a JSON object"},
  };
  const std::string aside = "ComSave.corrupt-20240315T083000";
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    // The record lives as long as its runtime, so without a new one the second case would get the
    // record of the first and never read its file.
    platform::Runtime fresh_game;
    // The clock does not move between cases, so a leftover from the case before would push this
    // file to a numbered name.
    std::filesystem::remove(Directory() / aside);
    WriteBytes(FileName(), c.bytes);

    ::testing::internal::CaptureStderr();
    const SaveDataCom& data = LoadedBySaveManager();
    const std::string report = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(data, DefaultWithEmptyBoard());
    EXPECT_NE(report.find(c.problem), std::string::npos) << report;
    EXPECT_NE(report.find(aside), std::string::npos) << report;
    EXPECT_EQ(report.find(game::Settings{}.save.cipher_key), std::string::npos) << report;
    EXPECT_EQ(FilesInDirectory(), (std::set<std::string>{"ComSave", aside}));
    EXPECT_EQ(ReadBytes(Directory() / aside), c.bytes);
    // The file gets the plain default, with the plant list still null; the empty list exists in
    // memory alone.
    EXPECT_EQ(IOHelper::GetData(FileName()), SaveDataCom::GetDefaultSaveData());
  }
}

TEST_F(SaveFile, ASecondBadFileInTheSameSecondKeepsTheFirst) {
  // Takes the name the next bad file would get, so the second one has to fall back to the suffix
  // -2.
  WriteBytes(Directory() / "ComSave.corrupt-20240315T083000", "first");
  WriteBytes(FileName(), "second");
  ::testing::internal::CaptureStderr();
  LoadedBySaveManager();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadBytes(Directory() / "ComSave.corrupt-20240315T083000"), "first");
  EXPECT_EQ(ReadBytes(Directory() / "ComSave.corrupt-20240315T083000-2"), "second");
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldSaveAndNoTemporaryFile) {
  IOHelper::SetData(FileName(), FixedSaveState());
  // The third argument of SetData is called once the temporary file is written and before it is
  // renamed, so throwing here stands for a failure at the last moment.
  const auto fail = [](const std::filesystem::path&) { throw std::runtime_error("disk unplugged"); };
  EXPECT_THROW(IOHelper::SetData(FileName(), SaveDataCom::GetDefaultSaveData(), fail), std::runtime_error);
  EXPECT_EQ(IOHelper::GetData(FileName()), FixedSaveState());
  EXPECT_EQ(FilesInDirectory(), std::set<std::string>{"ComSave"});
}

using SaveFileDeathTest = SaveFile;

// GoogleTest runs suites whose names end in DeathTest ahead of the others. EXPECT_EXIT runs its
// statement in a child process, so the parent sees the changes to the files but none to its own
// memory.
TEST_F(SaveFileDeathTest, ACrashBetweenWriteAndRenameLeavesTheOldSaveReadable) {
  IOHelper::SetData(FileName(), FixedSaveState());
  const std::string before = ReadBytes(FileName());

  // The process dies with the new contents complete on disk but not yet in place.
  EXPECT_EXIT(IOHelper::SetData(FileName(), SaveDataCom::GetDefaultSaveData(),
                                [](const std::filesystem::path&) { std::_Exit(3); }),
              ::testing::ExitedWithCode(3), "");

  EXPECT_EQ(ReadBytes(FileName()), before);
  // _Exit runs no destructors or handlers, so unlike after an exception the temporary file stays
  // behind.
  EXPECT_EQ(FilesInDirectory(), (std::set<std::string>{"ComSave", "ComSave.tmp"}));
  EXPECT_EQ(LoadedBySaveManager().CoinsNum, FixedSaveState().CoinsNum);

  // The next save writes over the stale temporary file and replaces the old save.
  SaveDataCom::Instance().CoinsNum = 99;
  SaveManagerCom::Save();
  EXPECT_EQ(IOHelper::GetData(FileName())->CoinsNum, 99);
  EXPECT_EQ(FilesInDirectory(), std::set<std::string>{"ComSave"});
}

}  // namespace
}  // namespace game
