// The store, the card offer and the VIP panel in the real window, opened from
// the main screen's side menu as a player opens them: the weapon list scrolled
// to the current stage with its coin, video and diamond buttons, a drag that
// scrolls it, the privilege tab, the VIP progress bar, and the card offer that
// greets a player who can afford a card level. Every stage is kept as a
// screenshot under <build dir>/e2e-artifacts/ and checked by its pixels.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_services.h"
#include "core/game_manager.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/screenshot_pixels.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/store_panel.h"
#include "panels/store_pop_panel.h"
#include "panels/vip_panel.h"
#include "platform/render/render_error.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "support/temp_home.h"
#include "support/test_settings.h"

namespace game {
namespace {

using e2e::RectOf;
using e2e::Rgb;
using e2e::ScreenshotPixels;

bool Cream(Rgb p) { return p.r > 0xe8 && p.g > 0xc8 && p.b > 0x90 && p.r > p.b + 0x18; }
bool Blue(Rgb p) { return p.b > 0xc0 && p.r < 0x90; }
bool Yellow(Rgb p) { return p.r > 0xe0 && p.g > 0x90 && p.b < 0x80; }
bool Grey(Rgb p) { return std::abs(p.r - p.g) < 0x14 && std::abs(p.g - p.b) < 0x18 && p.r > 0x80 && p.r < 0xd8; }
bool Green(Rgb p) { return p.g > 0xa0 && p.r < 0xa0 && p.b < 0x90; }

class StoreVipWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale store and VIP e2e");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    game::Settings::SetCurrent(testsupport::TestSettings());
    app::MakeGameContext(runtime());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    // A player past both guides at stage 8, short of the first card level.
    SaveDataCom& save = SaveDataCom::Instance();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.MaxGunLevel = 8;
    save.PlayerLevel = 6;
    save.CoinsNum = 5e6;
    save.DiamondNum = 500;
    save.RewardAdTimes = 1;
    platform::InstallPackagedScreens(runtime().Scenes());
    runtime().Scenes().LoadScene("demo");
    driver().Frames(3);
  }

  platform::Runtime& runtime() { return game_->Runtime(); }
  platform::AutomationDriver& driver() { return game_->Driver(); }
  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("store-vip-" + name); }
  double Share(const ScreenshotPixels& shot, const platform::Node& node, bool (*counts)(Rgb), float inset = 6) {
    return shot.Share(game_->Fit(), RectOf(node, inset), counts);
  }

  void OpenGarden() {
    ASSERT_TRUE(driver().WaitFor([this] { return driver().Find("WeatherPanel/Top/btn_Garden") != nullptr; }, 10));
    driver().Click("WeatherPanel/Top/btn_Garden");
    driver().Advance(0.5);
  }
  // Opens the side menu unless it is open, and presses one of its buttons.
  void OpenFromMenu(const std::string& button) {
    if (!runtime().Scenes().FindObjectOfType<ComposeUIManager>()->isOpen) {
      driver().Click("Canvas/MainUI/SideMenu/btn_Menu/MenuTab");
      driver().Advance(0.4);
    }
    driver().Click("Canvas/MainUI/SideMenu/btn_Menu/" + button);
    driver().Advance(0.8);
  }
  template <class Panel>
  Panel* Top() {
    return dynamic_cast<Panel*>(PanelManager::Instance()->TopPanel());
  }

  TempHome home_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(StoreVipWindowTest, TheStoreAndTheVipPanelOpenFromTheSideMenu) {
  OpenGarden();
  // The side menu's store and VIP buttons show their round icons.
  driver().Click("Canvas/MainUI/SideMenu/btn_Menu/MenuTab");
  driver().Advance(0.4);
  const ScreenshotPixels menu = Shot("0-menu");
  EXPECT_GT(Share(menu, *driver().Find("Canvas/MainUI/SideMenu/btn_Menu/btn_Shop/Icon"), Green, 6), 0.3);
  EXPECT_GT(Share(menu, *driver().Find("Canvas/MainUI/SideMenu/btn_Menu/btn_VIP/Icon"), Yellow, 6), 0.3);
  OpenFromMenu("btn_Shop");
  StorePanel* store = Top<StorePanel>();
  ASSERT_NE(store, nullptr) << "the store is on top";
  const ScreenshotPixels weapons = Shot("1-weapons");
  platform::Node& card = *store->GetNode()->Find("Card");
  EXPECT_GT(Share(weapons, card, Cream, 40), 0.25) << "the store's card is drawn";
  // Stage 8: levels 1 ... 6 for coins, 7 for a video, 8 for diamonds; the
  // list starts at level 3.
  const auto button = [store](int index) { return store->weaponList.at(index)->Find("BuyButton"); };
  EXPECT_GT(Share(weapons, *button(5), Blue), 0.3) << "level 6 for coins, affordable";
  EXPECT_GT(Share(weapons, *button(6), Yellow), 0.3) << "level 7 for a video";
  EXPECT_GT(Share(weapons, *button(7), Blue), 0.3) << "level 8 for diamonds";
  EXPECT_GT(Share(weapons, *store->weaponList.at(2)->Find("Plate"), Cream, 10), 0.4) << "level 3 heads the list";
  EXPECT_GT(Share(weapons, *store->weaponList.at(2)->Find("Icon"), Grey, 10), 0.3) << "level 3's grey tile";
  EXPECT_LT(Share(weapons, *store->weaponList.at(1)->Find("Icon"), Grey, 10), 0.05) << "level 2 is scrolled away";

  // A drag down the list brings the first levels into view.
  driver().Drag(store->weaponList.at(3)->Find("Plate")->Path(), store->weaponList.at(6)->Find("Plate")->Path(), 12);
  driver().Advance(1.5);
  const ScreenshotPixels scrolled = Shot("2-scrolled");
  EXPECT_GT(Share(scrolled, *store->weaponList.at(0)->Find("Plate"), Cream, 10), 0.4) << "level 1 is in view";

  driver().Click(store->btn_Privilege->GetNode()->Path());
  driver().Advance(0.4);
  const ScreenshotPixels privileges = Shot("3-privileges");
  ASSERT_NE(store->Buff1Btn.Get(), nullptr);
  EXPECT_GT(Share(privileges, *store->Buff1Btn.Get(), Grey), 0.3) << "the income card is not affordable";
  EXPECT_GT(Share(privileges, *store->btn_Privilege->GetNode(), Yellow), 0.3) << "the privilege tab is selected";

  driver().Click(store->btn_Close->GetNode()->Path());
  driver().Advance(0.5);
  OpenFromMenu("btn_VIP");
  VIPPanel* vip = Top<VIPPanel>();
  ASSERT_NE(vip, nullptr) << "the VIP panel is on top";
  const ScreenshotPixels progress = Shot("4-vip");
  EXPECT_GT(Share(progress, *vip->GetNode()->Find("Card"), Cream, 40), 0.25);
  // One video of two: the bar's left half is filled.
  platform::Node& bar = *vip->slider_Process->GetNode();
  const platform::ClipRect whole = RectOf(bar, 4);
  const float middle = (whole.min.x + whole.max.x) / 2;
  EXPECT_GT(progress.Share(game_->Fit(), {whole.min, {middle - 20, whole.max.y}}, Green), 0.4);
  EXPECT_LT(progress.Share(game_->Fit(), {{middle + 20, whole.min.y}, whole.max}, Green), 0.05);
  driver().Click(vip->btn_Close->GetNode()->Path());
  driver().Advance(0.5);

  // Rich enough for the dearer card level: the offer greets the player.
  driver().Click("Canvas/MainUI/SideButtons/btn_Weather");
  SaveDataCom::Instance().CoinsNum = 2e8;
  OpenGarden();
  StorePopPanel* offer = Top<StorePopPanel>();
  ASSERT_NE(offer, nullptr) << "the card offer is on top";
  const ScreenshotPixels offered = Shot("5-card-offer");
  EXPECT_GT(Share(offered, *offer->getBtn->GetNode(), Green), 0.3) << "its buy button";
  EXPECT_GT(
      Share(
          offered, *offer->personImage->GetNode(), [](Rgb p) { return p.r > 0xe0 && p.g > 0xa0 && p.b < 0x60; }, 20),
      0.05)
      << "its adviser's face";
}

}  // namespace
}  // namespace game
