// The income labels on the board, from the real start-up: a slot that its
// unit leaves (moved, merged away or sold) shows no income label any more;
// the labels drawn are those of the units standing on the board.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "support/whole_game.h"

namespace game {
namespace {

class EmptiedSlotLabelTest : public WholeGame {
 protected:
  // Two level-2 units on slots 9 and 10; level 3 already reached, so a merge
  // brings up no popup.
  void TwoLevelTwoUnits() { SavedPastTheGuides({{9, 1}, {10, 1}}).MaxGunLevel = 3; }

  static std::string LabelOf(int unit) {
    return "+$" + GameManager::GetString(std::stod(GameManager::Instance()->gunPropertyDatas.at(unit).profitPerSecond));
  }

  // The income labels in the last frame drawn, sorted.
  std::vector<std::string> DrawnIncomeLabels() const {
    std::vector<std::string> labels;
    for (const std::string& text : DrawnTexts()) {
      if (text.starts_with("+$")) labels.push_back(text);
    }
    std::sort(labels.begin(), labels.end());
    return labels;
  }
};

TEST_F(EmptiedSlotLabelTest, ASlotItsUnitLeftShowsNoIncomeLabel) {
  struct Case {
    const char* name;
    std::string dropOn;
    std::vector<int> unitsLeft;
  };
  const std::vector<Case> cases = {
      {"moved to an open slot", "Canvas/Spaces/13", {1, 1}},
      {"merged into the other", "Canvas/Spaces/10", {2}},
      {"sold", "Canvas/RecycleButton", {1}},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    TwoLevelTwoUnits();
    Launch();
    OpenGarden();
    Frames(2);
    ASSERT_EQ(DrawnIncomeLabels(), (std::vector<std::string>{LabelOf(1), LabelOf(1)}));
    Drag("Canvas/Spaces/9", run.dropOn);
    std::vector<std::string> expected;
    for (int unit : run.unitsLeft) expected.push_back(LabelOf(unit));
    std::sort(expected.begin(), expected.end());
    Seconds(0.5);  // past the merge's delay
    EXPECT_EQ(DrawnIncomeLabels(), expected) << "right after the drop";
    Seconds(2.5);  // the merged units are gone by now
    EXPECT_EQ(DrawnIncomeLabels(), expected) << "and later";
  }
}

}  // namespace
}  // namespace game
