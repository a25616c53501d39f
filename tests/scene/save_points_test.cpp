// The save is written between quits, from the real start-up: a few seconds
// after a merge and after at most 30 s of play; a save that cannot be
// written is told by a tip that stays until tapped, every save point tries
// again, and a final save that fails is the game's exit status.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/get_const.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "panels/tips_manager.h"
#include "support/whole_game.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class SavePointsTest : public WholeGame {
 protected:
  static fs::path SaveFile() { return GetConst::SAVEDATA_FILENAME(); }

  bool Drawn(const std::string& text) const {
    const std::vector<std::string> texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static std::string UnwritableText() { return PanelManager::Instance()->GetStrLanguage("SaveUnwritable"); }

  // The path the automation driver taps a node by.
  static std::string PathOf(const platform::Node* node) {
    std::string path = node->name;
    for (const platform::Node* up = node->Parent(); up; up = up->Parent()) path = up->name + "/" + path;
    return path;
  }
};

TEST_F(SavePointsTest, AMergeIsOnDiskSecondsLaterAndAnyStateWithinThirtySecondsOfPlay) {
  SavedPastTheGuides({{9, 1}, {10, 1}});
  Launch();
  OpenGarden();
  Frames(2);
  Drag("Canvas/Spaces/9", "Canvas/Spaces/10");
  Seconds(0.5);  // the merge's delay
  ASSERT_TRUE(SaveDataCom::Instance().PlantList->at(10));
  ASSERT_EQ(SaveDataCom::Instance().PlantList->at(10)->Id, 2);
  Seconds(Settings::Current().save.change_seconds + 0.5);
  SaveDataCom onDisk = SavedOnDisk();
  EXPECT_FALSE(onDisk.PlantList->at(9));
  ASSERT_TRUE(onDisk.PlantList->at(10));
  EXPECT_EQ(onDisk.PlantList->at(10)->Id, 2) << "the merged unit";

  // A change no event announces is on disk after the periodic write.
  SaveDataCom::Instance().PlayerName = "kept by the clock";
  Seconds(Settings::Current().save.periodic_seconds + 0.5);
  EXPECT_EQ(SavedOnDisk().PlayerName, "kept by the clock");
}

TEST_F(SavePointsTest, AnUnwritableSaveIsToldUntilTappedAwayAndRetriedAtTheNextSavePoint) {
  Launch();
  OpenGarden();
  Frames(2);
  // A folder where the save goes: the rename that replaces it fails.
  fs::remove(SaveFile());
  fs::create_directories(SaveFile() / "in-the-way");
  SaveDataCom::Instance().PlayerName = "not yet kept";
  ::testing::internal::CaptureStderr();
  Seconds(Settings::Current().save.periodic_seconds + 0.5);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("error: save file: cannot replace"), std::string::npos);
  EXPECT_TRUE(Drawn(UnwritableText())) << "the tip is up";
  Seconds(5);
  EXPECT_TRUE(Drawn(UnwritableText())) << "and stays";

  TipsManager* tips = TipsManager::ExistingInstance();
  ASSERT_NE(tips, nullptr);
  const platform::Node* tip = tips->GetNode()->Find("StayingTip");
  ASSERT_NE(tip, nullptr);
  Tap(PathOf(tip));
  Frames(2);
  EXPECT_FALSE(Drawn(UnwritableText())) << "tapped away";

  // The way is clear again: the next save point keeps the progress, no new tip.
  fs::remove_all(SaveFile());
  ::testing::internal::CaptureStderr();
  Seconds(Settings::Current().save.periodic_seconds + 0.5);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(SavedOnDisk().PlayerName, "not yet kept");
  EXPECT_FALSE(Drawn(UnwritableText()));

  // The final save at quit fails: the exit status says so.
  fs::remove(SaveFile());
  fs::create_directories(SaveFile() / "in-the-way");
  ::testing::internal::CaptureStderr();
  Runtime().Shutdown();
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Runtime().ExitStatus(), 1);
}

}  // namespace
}  // namespace game
