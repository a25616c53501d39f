// The income gauge's detail box, from the real start-up: a tap on the gauge
// shows the income and the speed percentages beside their captions, and the
// speed follows a boost while the box is open.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "mainscreen/compose_ui_manager.h"
#include "support/whole_game.h"

namespace game {
namespace {

class IncomeTooltipTest : public WholeGame {
 protected:
  ComposeUIManager& MainScreen() { return *Runtime().Scenes().FindObjectOfType<ComposeUIManager>(true); }
  std::vector<std::string> DrawnInTheBox() { return DrawnTextsUnder(MainScreen().InCreaseObj.Get()); }
};

TEST_F(IncomeTooltipTest, TheBoxShowsTheIncomeAndTheSpeedItNames) {
  SaveDataCom& save = SavedPastTheGuides({{9, 0}});
  save.income = 1.5f;
  save.Card1Level = 1;
  save.LastSpeedTime = 4;  // a boost running out in a few seconds
  Launch();
  OpenGarden();
  Frames(2);
  // 150 % of the player's own plus the first income card's percentage.
  const float card = std::stof(GameManager::Instance()->card1List.at(0).discount);
  const std::string income = std::to_string(static_cast<int>(150 + card)) + "%";
  EXPECT_TRUE(DrawnInTheBox().empty()) << "closed at first";

  Tap("Canvas/MainUI/Increase/btn_ShowIncrease");
  Frames(1);
  EXPECT_EQ(DrawnInTheBox(), (std::vector<std::string>{"收益", income, "速度", "200%"}));
  Seconds(5);
  EXPECT_EQ(DrawnInTheBox(), (std::vector<std::string>{"收益", income, "速度", "100%"})) << "the boost is over";

  Tap("Canvas/MainUI/Increase/btn_HideIncrease");
  Frames(1);
  EXPECT_TRUE(DrawnInTheBox().empty());
}

}  // namespace
}  // namespace game
