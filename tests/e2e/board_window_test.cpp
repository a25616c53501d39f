// The board in the real window: the units are drawn on their slots, a drag
// with the pointer moves one, as the next screenshot shows, and a band of
// light sweeps across the units' pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/compose_game_controller.h"
#include "board/spaces_manager.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/style_palette.h"
#include "platform/render/render_error.h"
#include "platform/res/template.h"
#include "platform/runtime/node.h"
#include "platform/runtime/time.h"
#include "support/board_alone.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using e2e::Rgb;
using e2e::ScreenshotPixels;

// The open slot's floor.
const Rgb kOpenSlot = e2e::PaletteColor("slot");

class BoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(360, 640, "Tarnvale board e2e");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    SaveDataCom::Instance().CombineGuide = true;  // the merge guide's overlay would take the drag
    platform::InstallPackagedScreens(game_->Runtime().Scenes());
    testsupport::KeepWeatherScreenOff(game_->Runtime().Scenes());
    game_->Runtime().Scenes().LoadScene("demo");
    driver().Frames(3);
  }

  platform::AutomationDriver& driver() { return game_->Driver(); }
  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("board-" + name); }

  // Pixels of a slot's rect that are not the open slot's background.
  int InkOn(const ScreenshotPixels& shot, int slot) {
    platform::Node* node = ComposeGameController::Instance()->spacesManager->SpaceList.at(slot)->GetNode();
    const platform::Vec2 centre = node->WorldPosition();
    const platform::ClipRect rect{{centre.x - 60, centre.y - 60}, {centre.x + 60, centre.y + 60}};
    return shot.CountDifferent(game_->Fit(), rect, kOpenSlot);
  }

  TempHome home_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(BoardWindowTest, TheUnitIsDrawnOnItsSlotAndADragMovesIt) {
  const ScreenshotPixels before = Shot("before");
  EXPECT_GT(InkOn(before, 9), 2000);
  EXPECT_LT(InkOn(before, 10), 200);
  driver().Drag("Canvas/Spaces/9", "Canvas/Spaces/10");
  driver().Frames(2);
  const ScreenshotPixels after = Shot("after");
  EXPECT_LT(InkOn(after, 9), 200);
  EXPECT_GT(InkOn(after, 10), 2000);
  ASSERT_TRUE(SaveDataCom::Instance().PlantList->at(10).has_value());
}

TEST_F(BoardWindowTest, ALightBandSweepsAcrossTheUnitsPictureBetweenPauses) {
  platform::Node* unit = ComposeGameController::Instance()->spacesManager->SpaceList.at(9)->GetNode();
  const platform::Vec2 centre = unit->WorldPosition();
  // The picture's middle, clear of the level badge and the coin icons.
  const platform::ClipRect picture{{centre.x - 50, centre.y - 40}, {centre.x + 50, centre.y + 30}};
  const auto lit = [&](const ScreenshotPixels& shot) {
    const platform::Vec2 top_left = game_->Fit().ToWindow({picture.min.x, picture.max.y});
    const platform::Vec2 bottom_right = game_->Fit().ToWindow({picture.max.x, picture.min.y});
    int count = 0;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x) {
        const Rgb pixel = shot.At(x, y);
        if (pixel.r > 0xd8 && pixel.g > 0xd8 && pixel.b > 0xd8) ++count;
      }
    }
    return count;
  };
  // One cycle is a 0.8 s sweep and a 2 s pause; watch a little more than one.
  std::vector<int> counts;
  const double start = platform::Time::GameTime();
  double next = start;
  while (platform::Time::GameTime() - start < 3.2) {
    driver().Frames(1);
    if (platform::Time::GameTime() < next) continue;
    counts.push_back(lit(Shot("sheen")));
    next += 0.1;
  }
  ASSERT_GE(counts.size(), 10u);
  const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
  EXPECT_LT(*least, 20) << "no band between two sweeps";
  EXPECT_GT(*most, 100) << "the band lights the picture while it sweeps";
}

}  // namespace
}  // namespace game
