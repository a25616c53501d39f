// The settings popup from the real start-up: its opaque page hides the board,
// which is then neither drawn nor visited for drawing, and goes on earning;
// closed, the board is drawn again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/draggable.h"
#include "mainscreen/setting_popup.h"
#include "support/whole_game.h"

namespace game {
namespace {

class SettingsPageTest : public WholeGame {};

TEST_F(SettingsPageTest, ThePageHidesTheBoardWhichGoesOnEarning) {
  SavedPastTheGuides({{9, 0}, {9, 1}, {5, 2}});
  Launch();
  OpenGarden();
  Seconds(1);
  const size_t texts_on_the_board = DrawnTexts().size();

  Tap("Canvas/MainUI/SideButtons/btn_Setting");
  Seconds(0.5);
  const auto* popup = Runtime().Scenes().FindObjectOfType<SettingPopup>(true);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsShown());
  const std::vector<std::string> on_the_page = DrawnTextsUnder(popup->GetNode());
  EXPECT_FALSE(on_the_page.empty());
  EXPECT_EQ(DrawnTexts(), on_the_page) << "only the page is drawn";
  EXPECT_LT(on_the_page.size(), texts_on_the_board);

  const auto* unit = Runtime().Scenes().FindObjectOfType<Draggable>();
  ASSERT_NE(unit, nullptr);
  const double held = unit->_TotalSavedTime;
  Seconds(3);
  EXPECT_GT(unit->_TotalSavedTime, held) << "the board earns under the page";
  EXPECT_EQ(DrawnTexts(), on_the_page);

  Tap("Canvas/PopUpWindows/SettingPopup/Card/btn_Close");
  Seconds(0.5);
  EXPECT_FALSE(popup->GetNode()->ActiveInHierarchy());
  EXPECT_GE(DrawnTexts().size(), texts_on_the_board) << "the board is drawn again";
}

}  // namespace
}  // namespace game
