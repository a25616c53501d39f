// The garden button pressed the first frame it takes a press, from the real
// start-up: whatever the showing of the board opens on the way (the card
// offer of a rich player, the deliveries still owed), exactly one screen is on
// show afterwards, and it is the one the last press asked for.

#include <gtest/gtest.h>

#include <string>

#include "bench/full_board_save.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "platform/automation/automation_driver.h"
#include "platform/ui/text.h"
#include "support/whole_game.h"

namespace game {
namespace {

constexpr const char* kGuideButton = "WeatherPanel/Guide_Weather/Setp1/Btn_Setp1";

class GardenPressedAtOnceTest : public WholeGame {
 protected:
  // Taps the node the first frame it can be touched.
  void TapAsSoonAsPossible(const std::string& path) {
    ASSERT_TRUE(WaitOnWallClock([&] {
      try {
        Tap(path);
        return true;
      } catch (const platform::AutomationError&) {
        return false;
      }
    })) << path
        << " never took a press";
  }

  bool GardenShown() const { return Garden()->ShownInHierarchy(); }
  bool WeatherShown() const { return Weather()->GetNode()->ShownInHierarchy(); }
  std::string CoinsText() {
    ComposeUIManager* screen = Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true);
    return screen && screen->text_Gold.Get() ? screen->text_Gold->text : "";
  }
};

TEST_F(GardenPressedAtOnceTest, TheScreenAskedForIsOnShow) {
  struct Case {
    const char* name;
    enum { FullBoard, NewPlayer, PastTheGuides } player;
    bool backAndForth;
  };
  const Case cases[] = {
      {"full board (the card offer opens with the board)", Case::FullBoard, false},
      {"new player, past the weather guide's first hint", Case::NewPlayer, false},
      {"past the guides, to the weather and back", Case::PastTheGuides, true},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    if (run.player == Case::FullBoard) bench::ShapeFullBoard(Saved(), bench::kBoardSlots);
    if (run.player == Case::NewPlayer) Saved() = SaveDataCom::GetDefaultSaveData();
    if (run.player == Case::PastTheGuides) SavedPastTheGuides({{9, 0}});
    StartFromStartScene();
    if (run.player == Case::NewPlayer) TapAsSoonAsPossible(kGuideButton);
    TapAsSoonAsPossible(kGardenButton);
    if (run.backAndForth) {
      TapAsSoonAsPossible(kWeatherButton);
      EXPECT_TRUE(WeatherShown()) << "back on the weather";
      EXPECT_FALSE(GardenShown());
      TapAsSoonAsPossible(kGardenButton);
    }
    Seconds(1);
    EXPECT_TRUE(GardenShown()) << "the board is on show";
    EXPECT_FALSE(WeatherShown()) << "the weather is behind it";
    EXPECT_TRUE(Drawn(CoinsText())) << "the board is drawn";
  }
}

}  // namespace
}  // namespace game
