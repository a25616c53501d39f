// Rewards paid for a video, through the whole game from its start-up screen:
// the video box that falls once a video is ready opens the gift box panel on
// a tap, and the speed button pays a speed boost. The videos are the
// in-process stand-in's, closed by their close button as a player does.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "core/audio_type.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/gift_box_panel.h"
#include "panels/tips_type.h"
#include "platform/native/ad_standin.h"
#include "platform/native/standin_video_player.h"
#include "platform/ui/text.h"
#include "support/whole_game.h"

namespace game {
namespace {

constexpr const char* kSpeedButton = "Canvas/MainUI/btn_Speed";

class VideosWholeGameTest : public WholeGame {
 protected:
  // A player past both guides whose best unit is level 6 (so video boxes
  // fall) with the cash ladder closed (so a video box offers its unit, not
  // cash), one unit on slot 9.
  void VideoBoxPlayer() {
    SaveDataCom& save = Saved();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.MaxGunLevel = 6;
    save.RMB_Number = 19.6f;
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    PlantSaveData unit(0);
    unit.ActivateTime = platform::DateTime::Now();
    (*save.PlantList)[9] = unit;
  }

  BowsManager& Bows() { return *ComposeGameController::Instance()->bowsManager.Get(); }
  std::vector<BoxScript*> VideoBoxes() {
    std::vector<BoxScript*> found;
    for (BoxScript* box : Bows().GetNode()->GetComponentsInChildren<BoxScript>()) {
      if (box->isAdBox) found.push_back(box);
    }
    return found;
  }
  Draggable* UnitOn(int slot) {
    for (Draggable* unit : Bows().Units()) {
      if (unit->currentOccupiedSpace.Get() && unit->currentOccupiedSpace->Index() == slot) return unit;
    }
    return nullptr;
  }
  static std::string PathOf(const platform::Ref<platform::Button>& button) { return button->GetNode()->Path(); }
};

// The video box falls as soon as a video is ready; a tap opens the gift box
// panel with the box's unit. Closing throws the box away and frees its slot
// at once; watching the video puts the unit on the box's slot.
TEST_F(VideosWholeGameTest, AVideoBoxOpensTheGiftBoxPanelWithItsUnit) {
  struct Case {
    const char* name;
    bool watch;
  };
  bool first = true;
  for (const Case& run : {Case{"closed", false}, Case{"video watched", true}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    VideoBoxPlayer();
    Launch();
    OpenGarden();
    ASSERT_TRUE(WaitOnWallClock([this] { return !VideoBoxes().empty(); })) << "no video box fell";
    Seconds(0.5);  // landed
    BoxScript* box = VideoBoxes().front();
    const int unit = box->getid;
    const platform::Ref<DroppableSpace> space = box->gettargetSpace;
    const int slot = space->Index();
    const std::string level = "Lv." + GameManager::Instance()->gunPropertyDatas.at(static_cast<size_t>(unit)).id;

    Tap(box->GetNode()->Path() + "/Image");
    Seconds(0.3);
    auto* panel = dynamic_cast<GiftBoxPanel*>(PanelManager::Instance()->TopPanel());
    ASSERT_NE(panel, nullptr) << "the gift box panel is on top";
    EXPECT_EQ(panel->text_LeftLv->text, level);
    EXPECT_TRUE(Drawn(level)) << "the player sees the box's level";
    Seconds(16);
    ASSERT_EQ(VideoBoxes().size(), 1u) << "a box handed to the panel does not expire";

    if (run.watch) {
      Tap(PathOf(panel->btn_Free));
      WatchTheVideo();
      Draggable* placed = UnitOn(slot);
      ASSERT_NE(placed, nullptr) << "the unit stands on the box's slot";
      EXPECT_EQ(placed->Plant.Id, unit);
      ASSERT_TRUE((*SaveDataCom::Instance().PlantList)[static_cast<size_t>(slot)].has_value());
      EXPECT_EQ((*SaveDataCom::Instance().PlantList)[static_cast<size_t>(slot)]->Id, unit);
      EXPECT_TRUE(Sounding(AudioType::ComboSuccess));
    } else {
      Tap(PathOf(panel->btn_Close));
      EXPECT_FALSE(space->isOccupied) << "the slot is free at once";
      Frames(1);
      EXPECT_EQ(UnitOn(slot), nullptr);
      EXPECT_FALSE((*SaveDataCom::Instance().PlantList)[static_cast<size_t>(slot)].has_value());
    }
    EXPECT_FALSE(OnStack(panel)) << "the panel closed";
    EXPECT_TRUE(VideoBoxes().empty()) << "the box is gone";
    Quit();
  }
}

// The x2 button asks for a video and pays 150 s of double speed, shown on
// the button's countdown and the speed gauge; with no video ready it says
// so and pays nothing.
TEST_F(VideosWholeGameTest, TheSpeedButtonPaysASpeedBoostForAVideo) {
  struct Case {
    const char* name;
    bool videos;
  };
  bool first = true;
  for (const Case& run : {Case{"a video is ready", true}, Case{"no video to show", false}}) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    game::Settings settings = game::Settings::Current();
    settings.ads.standin.available = run.videos;
    game::Settings::SetCurrent(settings);
    VideoBoxPlayer();
    Saved().MaxGunLevel = 1;  // no video box to cover the board
    Launch();
    OpenGarden();
    Seconds(3);  // the stand-in's first load has answered
    ComposeUIManager& ui = *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true);
    ASSERT_EQ(ui.text_SpeedButton->text, "x2");

    Tap(kSpeedButton);
    EXPECT_TRUE(Sounding(AudioType::Click));
    if (run.videos) {
      WatchTheVideo();
      EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 2);
      EXPECT_EQ(ui.text_SpeedButton->text, "02:29");
      EXPECT_EQ(ui.text_Speed->text, "200%");
      Seconds(150);
      EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 1) << "the boost ran out";
      EXPECT_EQ(ui.text_SpeedButton->text, "×2");
    } else {
      EXPECT_EQ(platform::AdStandin::Current()->ShowingVideo(), nullptr);
      Frames(2);
      EXPECT_TRUE(Drawn(PanelManager::Instance()->GetStrLanguage(GetTipsString(TipsType::NotLoadAD))))
          << "the no-advert tip";
      Seconds(2);
      EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 1);
      EXPECT_FLOAT_EQ(SaveDataCom::Instance().LastSpeedTime, 0);
    }
    Quit();
  }
}

}  // namespace
}  // namespace game
