// A new player's first minute in the real window: the game screen starts from
// an empty private data directory with the merge guide up, a press on the buy
// button places a second unit, a drag merges the two and the new level's
// popup opens; leaving it brings the guide's closing step. Every stage is
// saved as a screenshot under <build dir>/e2e-artifacts/ and checked by its
// pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "app/game_services.h"
#include "board/compose_game_controller.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/screenshot_pixels.h"
#include "e2e/style_palette.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/combine_guide.h"
#include "platform/render/render_error.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_geometry.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using e2e::Near;
using e2e::RectOf;
using e2e::Rgb;
using e2e::ScreenshotPixels;

const Rgb kOpenSlot = e2e::PaletteColor("slot");
const Rgb kFinger{0xff, 0xe0, 0xc0};  // the pointing hand's skin
const Rgb kPopupCard{0xff, 0xf4, 0xdc};

// The face colour of a button of the shared style: the palette colour of its role.
Rgb FaceOf(const platform::Node& node) {
  const auto* image = node.GetComponent<platform::Image>();
  const std::string sprite = image && image->sprite ? image->sprite->path : "";
  for (const char* role : {"confirm", "video", "close", "neutral"}) {
    std::string name = role;
    name[0] = static_cast<char>(std::toupper(name[0]));
    if (sprite.ends_with("Button" + name)) return e2e::PaletteColor(role);
  }
  return e2e::ToRgb(image ? image->color : platform::Color{});
}

class MergeGuideWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale merge guide e2e");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    game::Settings::SetCurrent(testsupport::TestSettings());
    app::MakeGameContext(runtime());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    platform::InstallPackagedScreens(runtime().Scenes());
    runtime().Scenes().LoadScene("demo");
    driver().Frames(3);
  }

  void TearDown() override {
    if (!game_) return;
    game_.reset();
  }

  platform::Runtime& runtime() { return game_->Runtime(); }
  platform::AutomationDriver& driver() { return game_->Driver(); }

  // The one step from the screen the game opens on to the board.
  // The game opens on the weather: a new player reads the weather guide's
  // first hint, then opens the merge game.
  void ShowBoard() {
    driver().Frames(3);
    ASSERT_TRUE(driver().WaitFor([this] { return driver().Find("WeatherPanel/Top/btn_Garden") != nullptr; }, 10));
    if (platform::Node* hint = driver().Find("WeatherPanel/Guide_Weather/Setp1/Btn_Setp1");
        hint && hint->ActiveInHierarchy()) {
      driver().Click("WeatherPanel/Guide_Weather/Setp1/Btn_Setp1");
    }
    driver().Click("WeatherPanel/Top/btn_Garden");
    driver().Frames(3);
    ui_ = runtime().Scenes().FindObjectOfType<ComposeUIManager>();
    ASSERT_NE(ui_, nullptr);
    ASSERT_TRUE(ui_->GetNode()->ActiveInHierarchy());
  }

  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("merge-guide-" + name); }

  double Share(const ScreenshotPixels& shot, const platform::ClipRect& rect, const std::function<bool(Rgb)>& counts) {
    return shot.Share(game_->Fit(), rect, counts);
  }
  double ShareNear(const ScreenshotPixels& shot, const platform::ClipRect& rect, Rgb color) {
    return shot.ShareNear(game_->Fit(), rect, color);
  }

  platform::Node* Slot(int slot) const {
    return ComposeGameController::Instance()->spacesManager->SpaceList.at(static_cast<size_t>(slot))->GetNode();
  }
  // The share of a slot's middle that shows something other than the open
  // slot's floor or the guide's finger sliding over it: a unit's picture.
  double UnitInkOn(const ScreenshotPixels& shot, int slot) {
    return Share(shot, RectOf(*Slot(slot), 15),
                 [](Rgb pixel) { return !Near(pixel, kOpenSlot) && !Near(pixel, kFinger); });
  }

  TempHome home_;
  std::unique_ptr<e2e::GameWindow> game_;
  ComposeUIManager* ui_ = nullptr;
};

TEST_F(MergeGuideWindowTest, ANewPlayerBuysMergesAndSeesTheNewLevel) {
  ShowBoard();
  CombineGuide* guide = ui_->Guide.Get()->GetComponent<CombineGuide>();
  platform::Node* buy = ui_->btn_Buy.Get();
  platform::Node* weather = ui_->btn_Weather.Get();

  // The guide is up: the head-up display lies under its dim layer, the buy
  // button shows through the hole with the finger on it.
  driver().Advance(0.5);
  const ScreenshotPixels guided = Shot("1-guide");
  ASSERT_TRUE(guide->GetNode()->ActiveInHierarchy());
  EXPECT_GT(ShareNear(guided, RectOf(*buy, 8), FaceOf(*buy)), 0.25) << "the buy button is not dimmed";
  EXPECT_LT(ShareNear(guided, RectOf(*weather, 6), FaceOf(*weather)), 0.02) << "the weather button is dimmed";
  EXPECT_GT(ShareNear(guided, RectOf(*guide->Finger1.Get(), 6), kFinger), 0.15) << "the finger points at the button";
  EXPECT_LT(ShareNear(guided, RectOf(*Slot(14), 15), kOpenSlot), 0.02) << "the board is dimmed";

  // A press on the buy button: the second unit lands beside the first and the
  // merge step opens its hole over the board.
  driver().Down(buy->Path());
  driver().Up(buy->Path());
  driver().Advance(0.5);
  const ScreenshotPixels bought = Shot("2-bought");
  ASSERT_TRUE(SaveDataCom::Instance().PlantList->at(10).has_value());
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_GT(UnitInkOn(bought, 9), 0.5);
  EXPECT_GT(UnitInkOn(bought, 10), 0.5) << "the bought unit is drawn on its slot";
  EXPECT_GT(ShareNear(bought, RectOf(*Slot(14), 15), kOpenSlot), 0.95) << "an open slot shows its floor";
  EXPECT_LT(ShareNear(bought, RectOf(*buy, 8), FaceOf(*buy)), 0.02) << "the buy button is dimmed now";

  // A drag merges the two; the new level's popup opens over everything.
  driver().Drag(Slot(9)->Path(), Slot(10)->Path());
  driver().Advance(1.5);
  const ScreenshotPixels merged = Shot("3-popup");
  ASSERT_EQ(SaveDataCom::Instance().PlantList->at(10)->Id, 1);
  EXPECT_FALSE(SaveDataCom::Instance().PlantList->at(9).has_value());
  PanelBase* popup = PanelManager::Instance()->TopPanel();
  ASSERT_NE(popup, nullptr);
  platform::Node* card = popup->GetNode()->Find("Card");
  ASSERT_NE(card, nullptr) << popup->GetNode()->name;
  EXPECT_GT(ShareNear(merged, RectOf(*card, 10), kPopupCard), 0.4) << popup->GetNode()->name << " is drawn";

  // Leaving the popup brings the guide's closing step; its button ends it.
  platform::Node* close = card->Find("btn_Close");
  ASSERT_NE(close, nullptr);
  driver().Down(close->Path());
  driver().Up(close->Path());
  driver().Advance(1.0);
  const ScreenshotPixels closing = Shot("4-closing");
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 2);
  platform::Node* done = guide->Btn_Setp3.Get();
  EXPECT_GT(ShareNear(closing, RectOf(*done, 8), FaceOf(*done)), 0.5) << "the closing button is drawn";
  driver().Click(done->Path());
  driver().Advance(0.5);
  const ScreenshotPixels finished = Shot("5-finished");
  EXPECT_TRUE(SaveDataCom::Instance().CombineGuide);
  EXPECT_GT(ShareNear(finished, RectOf(*weather, 6), FaceOf(*weather)), 0.25) << "nothing dims the screen";
}

}  // namespace
}  // namespace game
