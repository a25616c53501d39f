// The save manager on the first screen: the first start, and the saves on
// focus loss and quit with the daily reset and the forward-only quit time.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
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
using platform::TimeSpan;

// Starts a save manager, changes the record in memory, then triggers saves by telling the runtime
// about focus or shutting it down, and reads the file back to see what arrived. Memory and file
// are compared separately, so a changed value tells whether a save took place. The manual clock
// starts at 08:30 on 15 March 2024 and moves only when a test sets it, which makes the stored
// times exact. StartManager() has to run before a test touches SaveDataCom::Instance().
class SaveManagerComTest : public ::testing::Test {
 protected:
  void SetUp() override { game::Settings::SetCurrent(testsupport::TestSettings()); }

  static void StartManager() { platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>(); }
  // Reads the file anew on each call. value() throws when there is no record, so a missing one
  // fails the test at once.
  static SaveDataCom InFile() { return IOHelper::GetData(GetConst::SAVEDATA_FILENAME()).value(); }
  // The year is fixed at 2024, a leap year, so the 29 February used below is a real date.
  static DateTime Local(int month, int day, int hour, int minute = 0) {
    return DateTime(2024, month, day, hour, minute, 0, 0, DateTimeKind::Local);
  }

  TempHome home;
  platform::ManualWallClock clock{Local(3, 15, 8, 30), TimeSpan::FromHours(8)};
  platform::ScopedWallClock installed{clock};
  platform::Runtime runtime;
};

TEST_F(SaveManagerComTest, FirstStartCreatesTheDirectoryAndWritesTheDefaultState) {
  // This fixture does not create the directory; were it already there, the test would not show
  // that the manager makes it.
  ASSERT_FALSE(std::filesystem::exists(GetConst::SAVEDATA_DIRECTORY()));
  StartManager();
  EXPECT_EQ(GetConst::SAVEDATA_FILENAME(), (home.Path() / "ComData" / "ComSave").string());
  EXPECT_EQ(InFile(), SaveDataCom::GetDefaultSaveData());
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, 20000);
  EXPECT_EQ(SaveDataCom::Instance().PlayerLevel, 1);
}

TEST_F(SaveManagerComTest, AnExistingFileIsLeftAloneAndLoaded) {
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), FixedSaveState());
  const std::string before = ReadBytes(GetConst::SAVEDATA_FILENAME());
  StartManager();
  EXPECT_EQ(ReadBytes(GetConst::SAVEDATA_FILENAME()), before);
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, FixedSaveState().CoinsNum);
}

TEST_F(SaveManagerComTest, FocusLossAndQuitSaveFocusRegainedDoesNot) {
  StartManager();
  SaveDataCom::Instance().CoinsNum = 777;

  // The 777 is still in memory alone, and the file keeps the 20000 written at the first start.
  runtime.NotifyFocus(true);
  EXPECT_EQ(InFile().CoinsNum, 20000);

  runtime.NotifyFocus(false);
  const SaveDataCom saved = InFile();
  EXPECT_EQ(saved.CoinsNum, 777);
  EXPECT_EQ(saved.LastQuitGameTime, Local(3, 15, 8, 30));
  EXPECT_EQ(saved.LastOpenGameTime, Local(3, 15, 8, 30));
  EXPECT_EQ(saved.PlantList, std::vector<std::optional<PlantSaveData>>{});

  // A new value tells the save at shutdown from the one on focus loss.
  SaveDataCom::Instance().CoinsNum = 888;
  runtime.Shutdown();
  EXPECT_EQ(InFile().CoinsNum, 888);
}

TEST_F(SaveManagerComTest, QuitTimeOnlyMovesForwardButEverySaveIsWritten) {
  StartManager();
  runtime.NotifyFocus(false);

  // Twice within the same instant: written again, the time unchanged.
  SaveDataCom::Instance().DiamondNum = 1;
  runtime.NotifyFocus(false);
  EXPECT_EQ(InFile().DiamondNum, 1);
  EXPECT_EQ(InFile().LastQuitGameTime, Local(3, 15, 8, 30));

  // A clock set back a day: saved, neither stored time moves back.
  clock.SetLocalTime(Local(3, 14, 9, 0));
  SaveDataCom::Instance().DiamondNum = 2;
  runtime.NotifyFocus(false);
  EXPECT_EQ(InFile().DiamondNum, 2);
  EXPECT_EQ(InFile().LastQuitGameTime, Local(3, 15, 8, 30));
  EXPECT_EQ(InFile().LastOpenGameTime, Local(3, 15, 8, 30));

  // One tick is 100 nanoseconds, the smallest step a DateTime can take, so being later by that
  // much is enough to move the quit time.
  clock.SetLocalTime(Local(3, 15, 8, 30).AddTicks(1));
  runtime.NotifyFocus(false);
  EXPECT_EQ(InFile().LastQuitGameTime, Local(3, 15, 8, 30).AddTicks(1));
}

TEST_F(SaveManagerComTest, TheDailyResetRunsBeforeEachSave) {
  struct Case {
    std::string name;
    DateTime lastOpen;
    int adGiftIndexSaved;
  };
  // The calendar day decides, not the time elapsed: 23:00 the day before is just 9.5 hours back
  // and resets, while 01:00 today does not. The February case guards against comparing day numbers
  // alone, since 29 is greater than 15.
  const std::vector<Case> cases = {
      {"earlier the same day", Local(3, 15, 1), 0},
      {"the day before", Local(3, 14, 23), 1},
      {"the last day of the month before", Local(2, 29, 9), 1},
  };
  StartManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each save moves this time up to the present, so it has to be set back for every case.
    SaveDataCom::Instance().LastOpenGameTime = c.lastOpen;
    SaveDataCom::Instance().AdGiftIndex = 0;
    runtime.NotifyFocus(false);
    EXPECT_EQ(InFile().AdGiftIndex, c.adGiftIndexSaved);
    EXPECT_EQ(InFile().LastOpenGameTime, Local(3, 15, 8, 30));
  }
}

}  // namespace
}  // namespace game
