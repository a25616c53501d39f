// The merge game keeps running while the player looks at the weather: from
// the real start-up, with the weather screen on as every player starts, the
// units go on earning, the boxes owed at launch fall, boosts count down, and
// only the screen on show is drawn and touched.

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
#include "board/spaces_manager.h"
#include "core/audio_type.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "platform/automation/automation_driver.h"
#include "platform/ui/text.h"
#include "support/whole_game.h"
#include "weather/select_city.h"

namespace game {
namespace {

class GardenBehindWeatherTest : public WholeGame {
 protected:
  // A player past both guides, with level-1 units on the given slots.
  void ReturningPlayer(std::vector<int> slots) {
    SaveDataCom& save = Saved();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    for (int slot : slots) {
      PlantSaveData unit(0);
      unit.ActivateTime = platform::DateTime::Now();
      (*save.PlantList)[static_cast<size_t>(slot)] = unit;
    }
  }

  ComposeGameController& Controller() { return *ComposeGameController::Instance(); }
  BowsManager& Bows() { return *Controller().bowsManager.Get(); }
  static std::string SlotPath(int slot) { return "Canvas/Spaces/" + std::to_string(slot); }
  size_t UnitsAndBoxes() {
    return Bows().Units().size() + Bows().GetNode()->GetComponentsInChildren<BoxScript>().size();
  }
  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text.Get() ? text->text : "<none>"; }
  ComposeUIManager& MainScreen() { return *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true); }
};

// Two level-1 units merged after the same 46 s pay the same, whether or not
// the player spent most of that time on the weather.
TEST_F(GardenBehindWeatherTest, UnitsEarnWhileTheWeatherIsOnShow) {
  struct Case {
    const char* name;
    bool visitWeather;
  };
  std::optional<double> paidWithoutVisit;
  for (const Case& run : {Case{"stays on the board", false}, Case{"looks at the weather after 5 s", true}}) {
    SCOPED_TRACE(run.name);
    if (paidWithoutVisit) {
      Quit();
      Restart();
    }
    ReturningPlayer({9, 10});
    Launch();
    OpenGarden();
    const double money = Bows().Units().at(0)->money;
    ASSERT_GT(money, 0);
    if (run.visitWeather) {
      Seconds(5);
      BackToWeather();
      Seconds(36);
      OpenGarden();
      Seconds(5);
    } else {
      Seconds(46);
    }
    const double before = SaveDataCom::Instance().CoinsNum;
    Drag(SlotPath(9), SlotPath(10));
    Seconds(1);
    const double paid = SaveDataCom::Instance().CoinsNum - before;
    EXPECT_GE(paid, 2 * money * 45) << "both units accrued the whole time";
    if (paidWithoutVisit) {
      EXPECT_NEAR(paid, *paidWithoutVisit, 2 * money * 1.5) << "the weather visit cost nothing";
    } else {
      paidWithoutVisit = paid;
    }
  }
}

// Boxes owed from the last run (won on the wheel or the limited gift) fall
// at launch although the game opens on the weather, and the count leaves
// the save; free boxes follow. A new player's board has four open slots.
TEST_F(GardenBehindWeatherTest, BoxesOwedAtLaunchFallBehindTheWeather) {
  ReturningPlayer({9});
  Saved().NeedSendGunNum = 2;
  Launch();
  ASSERT_FALSE(Garden()->ShownSelf()) << "the game opens on the weather";
  Seconds(3);
  EXPECT_EQ(SaveDataCom::Instance().NeedSendGunNum, 0);
  EXPECT_EQ(UnitsAndBoxes(), 3u) << "two boxes next to the unit";
  EXPECT_FALSE(Controller().gun4) << "the queue is done, so free boxes may fall";
  Seconds(9);  // a free box every 8 s below level 5
  EXPECT_EQ(UnitsAndBoxes(), 4u) << "a free box fell on the last open slot";
  Quit();
  EXPECT_EQ(SavedOnDisk().NeedSendGunNum, 0) << "nothing is owed twice";
}

// A speed boost runs down on the weather as on the board, and the board's
// button shows it when the player comes back.
TEST_F(GardenBehindWeatherTest, SpeedBoostRunsDownAcrossAWeatherVisit) {
  ReturningPlayer({9});
  Saved().LastSpeedTime = 10;
  Launch();
  OpenGarden();
  Seconds(1);
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 2);
  EXPECT_EQ(TextOf(MainScreen().text_SpeedButton).substr(0, 3), "00:");
  BackToWeather();
  Seconds(12);
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().speed, 1) << "the boost ended while the weather was on show";
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().LastSpeedTime, 0);
  OpenGarden();
  Frames(2);
  EXPECT_EQ(TextOf(MainScreen().text_SpeedButton), "×2");
}

// Only the screen on show is drawn and takes touches: a tap on the coin
// counter does not open the city selection drawn under it, and the board's
// texts are not drawn under the weather.
TEST_F(GardenBehindWeatherTest, OnlyTheScreenOnShowIsDrawnAndTouched) {
  ReturningPlayer({9});
  Launch();
  const std::string coins = TextOf(MainScreen().text_Gold);
  auto drawn = [this](const std::string& text) {
    const std::vector<std::string> texts = DrawnTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  Frames(1);
  EXPECT_FALSE(drawn(coins)) << "the board is not drawn under the weather";
  EXPECT_TRUE(drawn(TextOf(Weather()->text_CityName)));
  EXPECT_THROW(Tap("Canvas/MainUI/Coin"), platform::AutomationError) << "nothing of the board can be touched";

  OpenGarden();
  Frames(1);
  EXPECT_TRUE(drawn(coins));
  EXPECT_FALSE(drawn(TextOf(Weather()->text_CityName))) << "the weather is not drawn under the board";
  Tap("Canvas/MainUI/Coin");
  BackToWeather();
  SelectCity* selection = Weather()->ChangeCityPanel.Get();
  ASSERT_NE(selection, nullptr);
  EXPECT_FALSE(selection->GetNode()->ActiveSelf()) << "the tap on the coins reached nothing beneath";
}

// The presses of the weather screen and the city selection click.
TEST_F(GardenBehindWeatherTest, WeatherPressesClick) {
  ReturningPlayer({9});
  Launch();
  struct Press {
    const char* what;
    std::string path;
    bool clicks;
  };
  const std::string cards = "WeatherPanel/SelectCity/Card/";
  const std::vector<Press> presses = {
      {"garden button", kGardenButton, true},
      {"back to the weather", kWeatherButton, false},
      {"change city", "WeatherPanel/Top/btn_ChangeCity", false},
      {"province", cards + "Provinces/ProvinceRoot/0", true},
      {"city", cards + "SceondCity/SecRoot/0", true},
      {"district", cards + "ThirdCity/ThirdRoot/0", true},
      {"change city again", "WeatherPanel/Top/btn_ChangeCity", false},
      {"close", "WeatherPanel/SelectCity/Card/btn_Close", true},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.what);
    Seconds(0.2);  // the click before has died away
    ASSERT_FALSE(Sounding(AudioType::Click));
    Tap(press.path);
    if (press.clicks) {
      EXPECT_TRUE(Sounding(AudioType::Click));
    }
  }
}

}  // namespace
}  // namespace game
