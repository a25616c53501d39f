// The lucky wheel, the daily sign-in and the name and avatar panel in the
// real window, each opened from the main screen of a game started from its
// start-up screen: the wheel spins for diamonds and shows its prize card,
// the first day of the sign-in is claimed, and a Chinese name typed through
// SDL's text input is kept with a new avatar. Every stage is saved as a
// screenshot under <build dir>/e2e-artifacts/ and checked by its pixels.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "core/panel_manager.h"
#include "core/resource_mananger.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/style_palette.h"
#include "mainscreen/change_name_panel.h"
#include "mainscreen/compose_ui_manager.h"
#include "panels/rotate_wheel_panel.h"
#include "panels/sign_in_panel.h"
#include "platform/render/render_error.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/ui/image.h"
#include "platform/ui/utf8_text.h"
#include "support/running_weather_standin.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

using e2e::Near;
using e2e::RectOf;
using e2e::Rgb;
using e2e::ScreenshotPixels;

constexpr const char* kMenu = "Canvas/MainUI/SideMenu/btn_Menu";
// Colours of the packaged pictures (tools/art/render_wheel_art.py).
const Rgb kCardCream = e2e::PaletteColor("cream");
const Rgb kLockedGrey{0xb8, 0xb8, 0xb8};  // the locked wheel's grey sectors
const std::vector<Rgb> kSectorColors{{0xff, 0x7a, 0x59}, {0xff, 0xd2, 0x5a}, {0x6c, 0xc8, 0xff},
                                     {0xff, 0x9a, 0xd5}, {0x8e, 0xe3, 0x6b}, {0xb5, 0x8c, 0xff}};
const Rgb kClaimedGreen{0x52, 0xc7, 0x4a};  // the tick over a claimed day
const Rgb kFrameOrange{0xff, 0x8a, 0x1f};   // the frame of the day to claim

bool NearAny(Rgb pixel, const std::vector<Rgb>& colors, int tolerance) {
  return std::any_of(colors.begin(), colors.end(), [&](Rgb color) { return Near(pixel, color, tolerance); });
}

class WheelSignInNameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale wheel, sign-in and name e2e");
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    standin_ = std::make_unique<weatherstandin::RunningWeatherStandin>(game::Settings{});
    game::Settings::SetCurrent(standin_->PointedAt(testsupport::TestSettings()));

    // A player past both guides, at the level that opens the wheel, with
    // diamonds for a few spins and nothing claimed yet.
    SaveDataCom save = SaveDataCom::GetDefaultSaveData();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.PlayerLevel = 5;
    save.MaxGunLevel = 3;
    save.DiamondNum = 50;
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    (*save.PlantList)[9] = PlantSaveData(2);
    WriteSaveFile(save);

    app::MakeGameContext(runtime());
    platform::InstallPackagedScreens(runtime().Scenes());
  }

  void TearDown() override {
    if (!game_) return;
    game_.reset();
    standin_.reset();
    game::Settings::SetCurrent(testsupport::TestSettings());
  }

  platform::Runtime& runtime() { return game_->Runtime(); }
  platform::AutomationDriver& driver() { return game_->Driver(); }
  platform::Node* Find(const std::string& path) { return runtime().Scenes().FindNode(path); }
  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("wheel-signin-name-" + name); }
  double Share(const ScreenshotPixels& shot, const platform::Node& node, float inset,
               const std::function<bool(Rgb)>& counts) {
    return shot.Share(game_->Fit(), RectOf(node, inset), counts);
  }

  void StartOnTheMainScreen() {
    app::StartGame(runtime());
    ASSERT_TRUE(driver().WaitFor(
        [this] {
          WeatherPanel* weather = runtime().Scenes().FindObjectOfType<WeatherPanel>(true);
          return weather && weather->LoadImage.Get() && !weather->LoadImage->ActiveSelf();
        },
        30))
        << "the weather screen never drew its forecast";
    driver().Click("WeatherPanel/Top/btn_Garden");
    driver().Advance(0.5);
  }
  void OpenMenu() {
    if (ComposeUIManager* ui = runtime().Scenes().FindObjectOfType<ComposeUIManager>(); ui && ui->isOpen) return;
    driver().Click(kMenu);
    driver().Advance(0.4);
  }
  template <class Panel>
  Panel* OnTop() {
    return dynamic_cast<Panel*>(PanelManager::Instance()->TopPanel());
  }

  TempHome home_;
  std::unique_ptr<weatherstandin::RunningWeatherStandin> standin_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(WheelSignInNameWindowTest, EachPanelOpensFromTheMainScreenAndDoesItsWork) {
  StartOnTheMainScreen();
  OpenMenu();
  platform::Node* wheelButton = Find(std::string(kMenu) + "/btn_RotateWheel");
  ASSERT_NE(wheelButton, nullptr);
  {
    const ScreenshotPixels shot = Shot("1-menu");
    EXPECT_GT(Share(shot, *wheelButton, 12, [](Rgb pixel) { return NearAny(pixel, kSectorColors, 14); }), 0.2)
        << "the wheel button shows a coloured wheel";
    EXPECT_LT(Share(shot, *wheelButton, 12, [](Rgb pixel) { return Near(pixel, kLockedGrey, 6); }), 0.05)
        << "no grey stand-in over the wheel button";
  }

  // The wheel: its sectors and lamps, then a spin for five diamonds.
  driver().Click(wheelButton->Path());
  driver().Advance(0.5);
  RotateWheelPanel* wheel = OnTop<RotateWheelPanel>();
  ASSERT_NE(wheel, nullptr) << "the wheel button opens the wheel";
  platform::Node* disc = wheel->Wheel.Get();
  {
    const ScreenshotPixels shot = Shot("2-wheel");
    EXPECT_GT(Share(shot, *disc, 60, [](Rgb pixel) { return NearAny(pixel, kSectorColors, 40); }), 0.3)
        << "the six sectors are drawn";
    EXPECT_GT(shot.ShareNear(game_->Fit(), RectOf(*wheel->btn_Close->Parent(), 30), kCardCream), 0.05)
        << "the card is drawn";
  }
  driver().Click(wheel->btn_Get->Path());
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 45);
  driver().Advance(1);
  EXPECT_TRUE(wheel->isRotate) << "the wheel is still turning";
  EXPECT_GT(disc->rect.localRotation, 100) << "the wheel has turned";
  // The wheel turns a step per drawn frame: a slow machine takes longer.
  ASSERT_TRUE(driver().WaitFor([&] { return !wheel->isRotate; }, 60)) << "the wheel stops";
  driver().Advance(0.3);
  EXPECT_GE(disc->rect.localRotation, 1440 - 30) << "four turns and the landing angle";
  {
    const ScreenshotPixels shot = Shot("3-wheel-prize");
    platform::Node* icon = wheel->rewardIconList.at(static_cast<size_t>(wheel->whtchReward))->GetNode();
    EXPECT_TRUE(icon->ActiveInHierarchy());
    EXPECT_GT(shot.Share(game_->Fit(), RectOf(*icon, 20), [](Rgb pixel) { return !Near(pixel, kCardCream, 20); }), 0.2)
        << "the prize icon shows on the prize card";
  }
  driver().Click(wheel->btn_GeteReward->Path());
  driver().Advance(3);  // a coin or diamond prize flies to its counter
  // Closing the wheel also closes a reward popup shown over it.
  driver().Click(wheel->btn_Close->Path());
  driver().Advance(0.5);
  EXPECT_EQ(OnTop<RotateWheelPanel>(), nullptr) << "the wheel closed";

  // The sign-in: day one framed, claimed, masked.
  OpenMenu();
  driver().Click(std::string(kMenu) + "/btn_SignIn");
  driver().Advance(0.5);
  SignInPanel* signIn = OnTop<SignInPanel>();
  ASSERT_NE(signIn, nullptr) << "the sign-in button opens the sign-in";
  platform::Node* firstDay = signIn->SignInItem.at(0).Get();
  {
    const ScreenshotPixels shot = Shot("4-sign-in");
    EXPECT_GT(shot.ShareNear(game_->Fit(), RectOf(*firstDay, 0), kFrameOrange), 0.04) << "day one is framed";
  }
  driver().Click(signIn->btn_SignIn->Path());
  driver().Advance(0.3);
  EXPECT_EQ(SaveDataCom::Instance().SignInTimes, 1);
  {
    const ScreenshotPixels shot = Shot("5-signed-in");
    EXPECT_GT(shot.ShareNear(game_->Fit(), RectOf(*firstDay, 30), kClaimedGreen), 0.1) << "day one is ticked";
  }
  driver().Advance(3);  // the diamonds fly to their counter
  EXPECT_EQ(SaveDataCom::Instance().DiamondNum, 45 + 10 + (wheel->whtchReward == 3 ? 20 : 0));
  driver().Click(signIn->btn_Close->Path());
  driver().Advance(0.5);
  EXPECT_EQ(OnTop<SignInPanel>(), nullptr) << "the sign-in closed";

  // The name: a Chinese name through SDL's text input and the third avatar.
  driver().Click("Canvas/MainUI/RightButtons/btn_ChangeName");
  driver().Advance(0.3);
  ChangeNamePanel* names = runtime().Scenes().FindObjectOfType<ChangeNamePanel>(true);
  ASSERT_NE(names, nullptr);
  ASSERT_TRUE(names->GetNode()->ActiveInHierarchy()) << "the name button shows the name panel";
  const std::string avatars = names->HeadIconParent->Path();
  ASSERT_NE(Find(avatars + "/3"), nullptr) << "one toggle per packaged avatar";
  driver().Click(names->InputName->GetNode()->Path());
  // The drawn name is in the field: Backspace it away, then type.
  const size_t drawn = platform::utf8::CodePointCount(names->InputName->Text());
  ASSERT_GT(drawn, 0u);
  for (size_t i = 0; i < drawn; ++i) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  }
  driver().Frames(2);
  EXPECT_EQ(names->InputName->Text(), "");
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  const std::string name = "\xe5\xb0\x8f\xe6\x98\x8e";  // 小明
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", name.c_str());
  ASSERT_EQ(SDL_PushEvent(&typed), 1) << SDL_GetError();
  driver().Frames(3);
  EXPECT_EQ(names->InputName->Text(), name) << "typed text reaches the field";
  driver().Click(avatars + "/3");
  driver().Frames(2);
  {
    const ScreenshotPixels shot = Shot("6-name");
    EXPECT_GT(shot.ShareNear(game_->Fit(), RectOf(*Find(avatars + "/3"), 0), kFrameOrange), 0.05)
        << "the third avatar is marked";
  }
  driver().Click(names->btn_UploadName->Path());
  driver().Frames(3);
  EXPECT_FALSE(names->GetNode()->ActiveSelf());
  EXPECT_EQ(SaveDataCom::Instance().PlayerName, name);
  EXPECT_EQ(SaveDataCom::Instance().HeadIcon, 3);
  ComposeUIManager* ui = runtime().Scenes().FindObjectOfType<ComposeUIManager>();
  EXPECT_EQ(ui->HeadIcon->sprite, ResourceMananger::Instance()->GetHeadIcon(3)) << "the main screen shows the avatar";
  Shot("7-main-screen");
}

}  // namespace
}  // namespace game
