// A save file that cannot be read or written: the game goes on from what it
// has, says so on standard error and in a tip that stays, tries again at the
// next save point, and a final save that fails makes the exit status 1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "support/fixed_save_state.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class SaveTrouble : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    GameContext::Current().stayingTip = [this](const std::string& key) { tips.push_back(key); };
  }

  static fs::path Directory() { return GetConst::SAVEDATA_DIRECTORY(); }
  static fs::path File() { return GetConst::SAVEDATA_FILENAME(); }
  static bool InFileHasCoins(double coins) { return IOHelper::GetData(File())->CoinsNum == coins; }

  // Runs `body`, returning what it wrote to standard error.
  static std::string Stderr(const std::function<void()>& body) {
    ::testing::internal::CaptureStderr();
    body();
    return ::testing::internal::GetCapturedStderr();
  }
  // The manager's first frame, as at the start of the game.
  void Start() {
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    SaveDataCom::Instance();
    runtime.RunFrame(1.0 / 60);
  }
  // Something in the way of the rename that replaces the save.
  static void BlockTheSavePath() {
    fs::remove(File());
    fs::create_directories(File() / "in-the-way");
  }

  TempHome home;
  platform::ManualWallClock clock{platform::DateTime(2024, 3, 15, 8, 30, 0), FixedStateUtcOffset()};
  platform::ScopedWallClock installed{clock};
  platform::Runtime runtime;
  std::vector<std::string> tips;
};

TEST_F(SaveTrouble, AFailingWriteIsToldOnceTriedAgainAndFailsTheExitAtQuit) {
  WriteSaveFile(FixedSaveState());
  Start();
  SaveDataCom::Instance().CoinsNum = 111;
  BlockTheSavePath();

  std::string told = Stderr([] { EXPECT_FALSE(SaveManagerCom::Save()); });
  EXPECT_THAT(told, HasSubstr("error: save file: cannot replace " + File().string()));
  runtime.RunFrame(1.0 / 60);
  EXPECT_THAT(tips, ElementsAre("SaveUnwritable"));

  // Still failing: told on standard error again, but no second tip.
  told = Stderr([] { EXPECT_FALSE(SaveManagerCom::Save()); });
  EXPECT_THAT(told, HasSubstr("cannot replace"));
  runtime.RunFrame(1.0 / 60);
  EXPECT_THAT(tips, ElementsAre("SaveUnwritable"));

  // The way is clear again: the next save point keeps the progress.
  fs::remove_all(File());
  told = Stderr([] { EXPECT_TRUE(SaveManagerCom::Save()); });
  EXPECT_THAT(told, HasSubstr("is written again"));
  EXPECT_TRUE(InFileHasCoins(111));

  // A final save that fails is the exit status.
  BlockTheSavePath();
  EXPECT_EQ(runtime.ExitStatus(), 0);
  Stderr([this] { runtime.Shutdown(); });
  EXPECT_EQ(runtime.ExitStatus(), 1);
}

TEST_F(SaveTrouble, ASaveFolderThatIsAFileLeavesTheGameRunningFromTheDefaultState) {
  fs::create_directories(Directory().parent_path());
  WriteBytes(Directory(), "a file where the folder goes");
  const std::string told = Stderr([this] { Start(); });
  EXPECT_THAT(told, HasSubstr("error: save file: cannot"));
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, SaveDataCom::GetDefaultSaveData().CoinsNum);
  EXPECT_EQ(SaveDataCom::Instance().PlayerLevel, 1);
  EXPECT_THAT(tips, ElementsAre("SaveUnwritable"));

  fs::remove(Directory());
  fs::create_directories(Directory());
  SaveDataCom::Instance().CoinsNum = 222;
  Stderr([] { EXPECT_TRUE(SaveManagerCom::Save()); });
  EXPECT_TRUE(InFileHasCoins(222));
  Stderr([this] { runtime.Shutdown(); });
  EXPECT_EQ(runtime.ExitStatus(), 0);
}

TEST_F(SaveTrouble, ASavePathThatCannotBeReadIsKeptAsideByTheFirstWrite) {
  fs::create_directories(File() / "someone's folder");
  const std::string told = Stderr([this] { Start(); });
  EXPECT_THAT(told, HasSubstr(File().string() + " cannot be read"));
  EXPECT_EQ(SaveDataCom::Instance().CoinsNum, SaveDataCom::GetDefaultSaveData().CoinsNum);
  EXPECT_EQ(SaveDataCom::Instance().PlayerLevel, 1);
  EXPECT_THAT(tips, ElementsAre("SaveUnreadable"));
  ASSERT_TRUE(fs::is_directory(File())) << "nothing is written over it before a save point";

  SaveDataCom::Instance().CoinsNum = 333;
  Stderr([] { EXPECT_TRUE(SaveManagerCom::Save()); });
  EXPECT_TRUE(InFileHasCoins(333));
  EXPECT_TRUE(fs::is_directory(Directory() / "ComSave.unreadable-20240315T083000" / "someone's folder"));
}

TEST_F(SaveTrouble, AReadOnlySaveFolderFailsTheWrite) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  WriteSaveFile(FixedSaveState());
  Start();
  fs::permissions(Directory(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string told = Stderr([] { EXPECT_FALSE(SaveManagerCom::Save()); });
  fs::permissions(Directory(), fs::perms::owner_all);
  EXPECT_THAT(told, HasSubstr("Permission denied"));
  runtime.RunFrame(1.0 / 60);
  EXPECT_THAT(tips, ElementsAre("SaveUnwritable"));
}

}  // namespace
}  // namespace game
