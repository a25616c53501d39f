// A new player's first minutes in the real window, screen by screen, kept as
// screenshots under <build dir>/e2e-artifacts/style-*.png (the contact sheet
// of tools/contact-sheet/ puts them side by side), each checked by its pixels
// for what makes a screen hard to read: a guide hint lying over a button it
// does not point at, the side menu over a slot of the board, a text whose
// glyphs hardly stand out from what is right beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game_services.h"
#include "board/box_script.h"
#include "board/bubble.h"
#include "board/compose_game_controller.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "core/cash_reward.h"
#include "core/com_event_center.h"
#include "core/com_panel_type.h"
#include "core/panel_base.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "core/settings.h"
#include "e2e/display_promised.h"
#include "e2e/game_window.h"
#include "e2e/style_palette.h"
#include "mainscreen/change_name_panel.h"
#include "mainscreen/compose_ui_manager.h"
#include "mainscreen/setting_popup.h"
#include "panels/combine_guide.h"
#include "panels/gift_box_panel.h"
#include "panels/player_level_panel.h"
#include "panels/rotate_wheel_panel.h"
#include "panels/sign_in_panel.h"
#include "panels/store_panel.h"
#include "panels/store_pop_panel.h"
#include "panels/tips_ad.h"
#include "panels/tips_item.h"
#include "panels/tips_manager.h"
#include "panels/vip_panel.h"
#include "platform/render/render_error.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/time.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"
#include "support/running_weather_standin.h"
#include "support/save_fixtures.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

using e2e::RectOf;
using e2e::Rgb;
using e2e::ScreenshotPixels;

// Readable text: its glyphs against what is right beside them (WCAG's large-text level).
constexpr double kMinimumContrast = 3.0;

class StyleTourWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      // Judged as the GPU draws them: SDL's software renderer blends outlined
      // text a shade softer, which the contrast limit is not tuned for.
      game_ = std::make_unique<e2e::GameWindow>(540, 960, "Tarnvale style tour e2e", platform::WindowDrawing::Gpu);
    } catch (const platform::NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    platform::Log::SetEnabled(false);
    standin_ = std::make_unique<weatherstandin::RunningWeatherStandin>(game::Settings{});
    game::Settings::SetCurrent(standin_->PointedAt(testsupport::TestSettings()));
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
  ScreenshotPixels Shot(const std::string& name) { return game_->Shot("style-" + name); }
  WeatherPanel* Weather() { return runtime().Scenes().FindObjectOfType<WeatherPanel>(true); }
  platform::Node* Slot(int slot) const {
    return ComposeGameController::Instance()->spacesManager->SpaceList.at(static_cast<size_t>(slot))->GetNode();
  }

  // Every button on show, in drawing order.
  std::vector<platform::Node*> ShownButtons() {
    std::vector<platform::Node*> buttons;
    platform::VisitInDrawOrder(runtime().Scenes(), [&buttons](platform::Node& node) {
      if (node.GetComponent<platform::Button>()) buttons.push_back(&node);
      return true;
    });
    return buttons;
  }

  // A guide hint on its backing: readable, and over no button but `target`.
  void ExpectHintClear(const ScreenshotPixels& shot, const std::string& hint_path, const platform::Node* target) {
    SCOPED_TRACE(hint_path);
    platform::Node* hint = driver().Find(hint_path);
    ASSERT_NE(hint, nullptr);
    const platform::ClipRect area = RectOf(*hint);
    // The backing as drawn, beside the text at the hint's left end.
    const Rgb backing = shot.AtLayout(game_->Fit(), {area.min.x + 12, (area.min.y + area.max.y) / 2});
    EXPECT_TRUE(e2e::Near(backing, e2e::PaletteColor("backing"), 24)) << "the hint has no backing";
    for (platform::Node* button : ShownButtons()) {
      if (button == target || button->IsChildOf(hint)) continue;
      const platform::ClipRect under = RectOf(*button).Intersect(area);
      if (under.IsEmpty()) continue;
      EXPECT_LT(shot.ShareNear(game_->Fit(), RectOf(*button), backing, 8), 0.02)
          << "the hint lies over " << button->Path();
    }
    ExpectReadable(shot, *hint->Find("Label"));
  }

  // A text's glyphs stand out from what is right beside them.
  void ExpectReadable(const ScreenshotPixels& shot, const platform::Node& label) {
    const auto* text = label.GetComponent<platform::Text>();
    ASSERT_NE(text, nullptr) << label.Path();
    ASSERT_TRUE(label.ActiveInHierarchy() && label.ShownInHierarchy()) << label.Path() << " is not on show";
    const Rgb fill = e2e::ToRgb(text->color);
    // An outline close to the fill colour leaves the glyphs' shapes to a narrow band of difference.
    int tolerance = 40;
    if (text->outline_width > 0 && text->outline_color.a > 0) {
      const Rgb outline = e2e::ToRgb(text->outline_color);
      const int distance =
          std::max({std::abs(fill.r - outline.r), std::abs(fill.g - outline.g), std::abs(fill.b - outline.b)});
      tolerance = std::clamp(distance / 2, 4, 40);
    }
    const auto reading = shot.ReadText(game_->Fit(), RectOf(label), fill, tolerance);
    EXPECT_GT(reading.glyph_pixels, 30) << label.Path() << " \"" << text->text << "\" is not drawn";
    EXPECT_GE(reading.contrast, kMinimumContrast) << label.Path() << " \"" << text->text << "\" hardly reads";
  }

  // A popup card: its title on the ribbon and the captions of its buttons read.
  void ExpectPopupReads(const ScreenshotPixels& shot, const platform::Node& card) {
    for (const char* title : {"Title", "TitleGold"}) {
      if (const platform::Node* node = card.Find(title); node && node->ActiveInHierarchy()) ExpectReadable(shot, *node);
    }
    std::vector<platform::Node*> captions;
    platform::VisitInDrawOrder(runtime().Scenes(), [&](platform::Node& node) {
      const auto* text = node.GetComponent<platform::Text>();
      if (text && !text->text.empty() && node.IsChildOf(&card) && node.Parent() &&
          node.Parent()->GetComponent<platform::Button>()) {
        captions.push_back(&node);
      }
      return true;
    });
    EXPECT_FALSE(captions.empty()) << card.Path() << " has no button";
    for (platform::Node* caption : captions) ExpectReadable(shot, *caption);
  }

  // The part of a node a scrolled list leaves in view: its rect cut by each masking ancestor.
  static platform::ClipRect InView(const platform::Node& node) {
    platform::ClipRect area = RectOf(node);
    for (const platform::Node* above = node.Parent(); above; above = above->Parent()) {
      if (above->GetComponent<platform::RectMask>()) area = area.Intersect(RectOf(*above));
    }
    return area;
  }
  static bool WhollyInView(const platform::Node& node) {
    const platform::ClipRect whole = RectOf(node), seen = InView(node);
    return !seen.IsEmpty() && seen.min.x <= whole.min.x + 1 && seen.min.y <= whole.min.y + 1 &&
           seen.max.x >= whole.max.x - 1 && seen.max.y >= whole.max.y - 1;
  }

  // The role colour a button's frame is drawn in, tinted as its image is; none for other pictures.
  static std::optional<Rgb> RoleColorOf(const platform::Node& button) {
    const auto* image = button.GetComponent<platform::Image>();
    if (!image || !image->sprite) return std::nullopt;
    static const std::map<std::string, std::string> kRoles{{"ComResources/Style/ButtonConfirm", "confirm"},
                                                           {"ComResources/Style/ButtonVideo", "video"},
                                                           {"ComResources/Style/ButtonClose", "close"},
                                                           {"ComResources/Style/ButtonNeutral", "neutral"},
                                                           {"ComResources/Style/CloseCorner", "close"}};
    const auto role = kRoles.find(image->sprite->path);
    if (role == kRoles.end()) return std::nullopt;
    const Rgb color = e2e::PaletteColor(role->second);
    const auto tint = [](int channel, float by) { return static_cast<int>(channel * by + 0.5f); };
    return Rgb{tint(color.r, image->color.r), tint(color.g, image->color.g), tint(color.b, image->color.b)};
  }

  // A panel of the main screen: every text on show reads, every button framed
  // for a role shows its role's colour, no button is a flat box, and no two
  // buttons lie over each other.
  void ExpectPanelReads(const ScreenshotPixels& shot, const platform::Node& panel) {
    SCOPED_TRACE(panel.Path());
    std::vector<platform::Node*> texts, buttons;
    platform::VisitInDrawOrder(runtime().Scenes(), [&](platform::Node& node) {
      if (!node.IsChildOf(&panel) || !WhollyInView(node)) return true;
      const auto* text = node.GetComponent<platform::Text>();
      if (text && !text->text.empty() && text->color.a > 0.5f) texts.push_back(&node);
      const auto* image = node.GetComponent<platform::Image>();
      if (node.GetComponent<platform::Button>() && image && image->color.a > 0.05f) buttons.push_back(&node);
      return true;
    });
    EXPECT_FALSE(texts.empty()) << "no text on show";
    EXPECT_FALSE(buttons.empty()) << "no button on show";
    for (platform::Node* text : texts) ExpectReadable(shot, *text);
    for (platform::Node* button : buttons) {
      const auto* image = button->GetComponent<platform::Image>();
      EXPECT_TRUE(image->sprite) << button->Path() << " is a flat box";
      if (const std::optional<Rgb> role = RoleColorOf(*button)) {
        EXPECT_GT(shot.ShareNear(game_->Fit(), RectOf(*button, 6), *role, 40), 0.2)
            << button->Path() << " is not drawn in its role's colour";
      }
    }
    for (size_t a = 0; a < buttons.size(); ++a) {
      for (size_t b = a + 1; b < buttons.size(); ++b) {
        if (buttons[a]->IsChildOf(buttons[b]) || buttons[b]->IsChildOf(buttons[a])) continue;
        const platform::ClipRect both = RectOf(*buttons[a], 2).Intersect(RectOf(*buttons[b], 2));
        EXPECT_TRUE(both.IsEmpty()) << buttons[a]->Path() << " and " << buttons[b]->Path() << " overlap";
      }
    }
  }

  TempHome home_;
  std::unique_ptr<weatherstandin::RunningWeatherStandin> standin_;
  std::unique_ptr<e2e::GameWindow> game_;
};

TEST_F(StyleTourWindowTest, EveryScreenOfTheFirstMinutesReads) {
  // The contact sheet shows this run's screenshots only.
  for (const auto& entry : std::filesystem::directory_iterator(e2e::ArtifactDirectory())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("style-") && !name.starts_with("style-main-")) std::filesystem::remove(entry.path());
  }
  app::StartGame(runtime());
  driver().Frames(4);
  Shot("01-loading");
  ASSERT_TRUE(driver().WaitFor(
      [this] {
        WeatherPanel* panel = Weather();
        return panel && panel->GetNode()->ActiveInHierarchy() && !panel->LoadImage.Get()->ActiveSelf();
      },
      30));
  driver().Frames(30);

  // The weather guide: its welcome with its own button, then the pointer at the merge game.
  platform::Node* welcome_button = driver().Find("WeatherPanel/Guide_Weather/Setp1/Btn_Setp1");
  ASSERT_NE(welcome_button, nullptr);
  {
    const ScreenshotPixels shot = Shot("02-weather-guide");
    ExpectHintClear(shot, "WeatherPanel/Guide_Weather/Setp1/Hint", welcome_button);
    ExpectReadable(shot, *welcome_button->Find("Label"));
  }
  driver().Click(welcome_button->Path());
  driver().Frames(3);
  platform::Node* garden_button = driver().Find("WeatherPanel/Top/btn_Garden");
  ExpectHintClear(Shot("03-weather-guide-2"), "WeatherPanel/Guide_Weather/Setp2/Hint", garden_button);

  // The board with the merge guide: buy, then merge.
  driver().Click(garden_button->Path());
  driver().Frames(3);
  ComposeUIManager* ui = runtime().Scenes().FindObjectOfType<ComposeUIManager>();
  ASSERT_NE(ui, nullptr);
  CombineGuide* guide = ui->Guide.Get()->GetComponent<CombineGuide>();
  platform::Node* buy = ui->btn_Buy.Get();
  driver().Advance(0.5);
  ExpectHintClear(Shot("04-merge-guide-buy"), guide->GetNode()->Path() + "/Setp1/Hint", buy);
  driver().Down(buy->Path());
  driver().Up(buy->Path());
  driver().Advance(0.5);
  ExpectHintClear(Shot("05-merge-guide-merge"), guide->GetNode()->Path() + "/Setp2/Hint", nullptr);

  driver().Drag(Slot(9)->Path(), Slot(10)->Path());
  driver().Advance(1.5);
  PanelBase* popup = PanelManager::Instance()->TopPanel();
  ASSERT_NE(popup, nullptr);
  platform::Node* card = popup->GetNode()->Find("Card");
  ASSERT_NE(card, nullptr);
  {
    const ScreenshotPixels shot = Shot("06-new-level-popup");
    ExpectReadable(shot, *card->Find("Title"));
  }
  driver().Down(card->Find("btn_Close")->Path());
  driver().Up(card->Find("btn_Close")->Path());
  driver().Advance(1.0);
  platform::Node* done = guide->Btn_Setp3.Get();
  {
    const ScreenshotPixels shot = Shot("07-merge-guide-done");
    ExpectHintClear(shot, guide->GetNode()->Path() + "/Setp3/Hint", done);
    ExpectReadable(shot, *done->Find("Label"));
  }
  driver().Click(done->Path());
  driver().Advance(0.5);

  // The board after the guide: the side menu's tab waits beside the board, off every slot.
  {
    const ScreenshotPixels shot = Shot("08-board");
    // The left column's slots show their whole rim: nothing of the menu lies over them.
    const Rgb rim = e2e::PaletteColor("slot_locked_edge");
    for (int slot : {0, 4, 8, 12, 16}) {
      const platform::ClipRect edge = RectOf(*Slot(slot));
      const float middle = (edge.min.y + edge.max.y) / 2;
      const platform::ClipRect left_rim{{edge.min.x + 1.5f, middle - 30}, {edge.min.x + 4, middle + 30}};
      EXPECT_GT(shot.ShareNear(game_->Fit(), left_rim, rim, 24), 0.8) << "the side menu lies over slot " << slot;
    }
    ExpectReadable(shot, *ui->text_Gold.Get()->GetNode());
    ExpectReadable(shot, *driver().Find("Canvas/MainUI/SideButtons/btn_Weather/Label"));
  }
  {
    // A box falls onto a free slot: it passes in front of the top bar, on its parachute.
    // The game runs slowed down meanwhile, so that some frame shows it passing.
    platform::Time::SetTimeScale(0.1f);
    driver().Frames(1);
    ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(0, 2);
    BoxScript* box = nullptr;
    const platform::ClipRect bar = RectOf(*driver().Find("Canvas/MainUI/TopBar"));
    // Runs frames until the falling box's centre is below `y`.
    const auto fall_to = [&](float y) {
      for (int frame = 0; frame < 240; ++frame) {
        driver().Frames(1);
        box = runtime().Scenes().FindObjectOfType<BoxScript>();
        if (box && box->btn_Box.Get()->GetNode()->WorldPosition().y < y) return true;
      }
      return false;
    };
    ASSERT_TRUE(fall_to(bar.max.y - 20)) << "no box falls";
    const ScreenshotPixels shot = Shot("08-box-falling");
    const platform::ClipRect in_front = RectOf(*box->btn_Box.Get()->GetNode(), 16).Intersect(bar);
    // The crate's wood and its light planks, untinted by the bar.
    EXPECT_GT(shot.ShareNear(game_->Fit(), in_front, Rgb{0xc0, 0x80, 0x40}, 16) +
                  shot.ShareNear(game_->Fit(), in_front, Rgb{0xff, 0xf3, 0xd0}, 16),
              0.6)
        << "the top bar covers the falling box";
    ASSERT_TRUE(fall_to(bar.min.y - 150));
    EXPECT_FALSE(box->canClick) << "the box landed already";
    EXPECT_GT(
        Shot("08-box-parachute").ShareNear(game_->Fit(), RectOf(*box->parachute.Get(), 10), Rgb{255, 255, 255}, 30),
        0.05)
        << "the box falls without its parachute";
    platform::Time::SetTimeScale(1);
    driver().Advance(0.5);
    EXPECT_FALSE(box->parachute->ActiveSelf()) << "the parachute stays open after the landing";
  }
  driver().Down(ui->btn_Menu.Get()->Path());
  driver().Advance(0.5);
  {
    // Open, it lies over the board with the board dimmed behind it.
    const ScreenshotPixels shot = Shot("09-side-menu");
    EXPECT_LT(shot.ShareNear(game_->Fit(), RectOf(*Slot(3), 20), e2e::PaletteColor("slot"), 12), 0.05)
        << "the board is not dimmed behind the open menu";
    ExpectReadable(shot, *driver().Find("Canvas/MainUI/SideMenu/btn_Menu/btn_Shop/Label"));
  }
  driver().Down(ui->btn_MenuClose.Get()->Path());
  driver().Advance(0.5);

  // The settings popup, the floating tip and the offer card of a video for coins.
  driver().Down(ui->btn_Setting.Get()->Path());
  driver().Advance(0.6);
  const ScreenshotPixels shot_settings = Shot("10-settings");
  SettingPopup* settings = runtime().Scenes().FindObjectOfType<SettingPopup>();
  ASSERT_NE(settings, nullptr);
  ExpectReadable(shot_settings, *settings->GetNode()->Find("Card/Title"));
  driver().Click(settings->btn_Close.Get()->Path());
  driver().Advance(0.5);
  TipsManager::Instance()->TipsString(TipsType::NoSpace);
  driver().Advance(0.4);
  {
    const ScreenshotPixels shot = Shot("11-tip");
    TipsItem* tip = runtime().Scenes().FindObjectOfType<TipsItem>();
    ASSERT_NE(tip, nullptr);
    ExpectReadable(shot, *tip->GetNode());
  }
  TipsManager::Instance()->TipsAd(TipsType::NoCoins);
  driver().Advance(0.5);
  {
    const ScreenshotPixels shot = Shot("12-coins-offer");
    TipsAd* offer = runtime().Scenes().FindObjectOfType<TipsAd>();
    ASSERT_NE(offer, nullptr);
    ExpectPopupReads(shot, *offer->GetNode()->Find("Card"));
    driver().Down(offer->closeBtn.Get()->GetNode()->Path());
    driver().Up(offer->closeBtn.Get()->GetNode()->Path());
    driver().Advance(0.3);
  }

  // Each feature popup of the board on its own, over the board (the player
  // level and the gift box show what they give only when opened by a level-up
  // or a box: the tour of the main screen's panels opens them so).
  int shot_number = 13;
  for (ComPanelType kind : {ComPanelType::UnlockPanel, ComPanelType::LevelUpPanel, ComPanelType::CashOutPanel}) {
    SCOPED_TRACE(ToString(kind));
    PanelBase* panel = PanelManager::Instance()->PushPanel(kind);
    ASSERT_NE(panel, nullptr);
    driver().Advance(0.6);
    const ScreenshotPixels shot = Shot(std::to_string(shot_number++) + "-" + ToString(kind));
    ExpectPopupReads(shot, *panel->GetNode()->Find("Card"));
    PanelManager::Instance()->PopPanel();
    driver().Advance(0.5);
  }

  // Back on the weather: a reward bubble's box and the city selection.
  driver().Down(ui->btn_Weather.Get()->Path());
  driver().Frames(3);
  Bubble* bubble = nullptr;
  ASSERT_TRUE(driver().WaitFor(
      [&] {
        platform::VisitInDrawOrder(runtime().Scenes(), [&bubble](platform::Node& node) {
          if (Bubble* each = node.GetComponent<Bubble>()) bubble = each;
          return true;
        });
        return bubble != nullptr;
      },
      40));
  {
    // The weather screen's own texts over its sky.
    const ScreenshotPixels shot = Shot(std::to_string(shot_number++) + "-weather");
    for (const char* path :
         {"Top/text_CityName", "Top/btn_ChangeCity/Label", "Top/btn_Garden/Label", "Now/text_Temp", "Now/text_Weather",
          "Now/text_Detail", "Life/Life_text_Cold/Label", "Life/Life_text_Cold/text_Cold", "HoursTitle", "Days15Title",
          "Days/DayRoot/Day0/text_date", "Days/DayRoot/Day0/text_wind"}) {
      ExpectReadable(shot, *driver().Find(std::string("WeatherPanel/") + path));
    }
  }
  driver().Down(bubble->Btn.Get()->Path());
  driver().Advance(0.6);
  {
    const ScreenshotPixels shot = Shot(std::to_string(shot_number++) + "-bubble-reward");
    platform::Node* box = driver().Find("WeatherPanel/BubbleRoot/BubbleRewardPanel/Box");
    ASSERT_NE(box, nullptr);
    ExpectReadable(shot, *box->Find("Title"));
    ExpectReadable(shot, *box->Find("BtnAd/BtnText"));
    driver().Down(box->Find("BtnClose")->Path());
    driver().Advance(3);  // the box shrinks away and the celebration ends
  }
  driver().Down("WeatherPanel/Top/btn_ChangeCity");
  ASSERT_TRUE(driver().WaitFor(
      [this] {
        platform::Node* card = driver().Find("WeatherPanel/SelectCity/Card");
        return card && card->ActiveInHierarchy() && card->ShownInHierarchy();
      },
      5))
      << "the city selection does not open";
  driver().Advance(0.6);
  {
    const ScreenshotPixels shot = Shot(std::to_string(shot_number++) + "-select-city");
    ExpectReadable(shot, *driver().Find("WeatherPanel/SelectCity/Card/Title"));
    ExpectReadable(shot, *driver().Find("WeatherPanel/SelectCity/Card/btn_Close/Label"));
  }
}

// A player some days in, rich enough for the card offer, at the level that
// opens the wheel: the panels of the main screen's menus.
class StyleTourOfMainScreenPanels : public StyleTourWindowTest {
 protected:
  void SetUp() override {
    SaveDataCom save = SaveDataCom::GetDefaultSaveData();
    save.WeatherGuide = true;
    save.CombineGuide = true;
    save.PlayerLevel = 5;
    save.MaxGunLevel = 8;
    save.CoinsNum = 2e8;
    save.DiamondNum = 500;
    save.RMB_Number = kCashLadderClosedFrom;  // past the cash envelopes: level-ups and boxes pay in the game's coin
    save.PlantList = std::vector<std::optional<PlantSaveData>>(20);
    (*save.PlantList)[9] = PlantSaveData(2);
    WriteSaveFile(save);
    StyleTourWindowTest::SetUp();
  }

  void OpenFromMenu(const std::string& button) {
    if (!runtime().Scenes().FindObjectOfType<ComposeUIManager>()->isOpen) {
      driver().Click("Canvas/MainUI/SideMenu/btn_Menu/MenuTab");
      driver().Advance(0.4);
    }
    driver().Click("Canvas/MainUI/SideMenu/btn_Menu/" + button);
    driver().Advance(0.8);
  }
  template <class Panel>
  Panel* OnTop() {
    return dynamic_cast<Panel*>(PanelManager::Instance()->TopPanel());
  }
  ScreenshotPixels MainShot(const std::string& name) { return Shot("main-" + name); }
};

TEST_F(StyleTourOfMainScreenPanels, EveryPanelOfTheMainScreenReads) {
  for (const auto& entry : std::filesystem::directory_iterator(e2e::ArtifactDirectory())) {
    if (entry.path().filename().string().starts_with("style-main-")) std::filesystem::remove(entry.path());
  }
  app::StartGame(runtime());
  ASSERT_TRUE(driver().WaitFor(
      [this] {
        WeatherPanel* panel = Weather();
        return panel && panel->GetNode()->ActiveInHierarchy() && !panel->LoadImage.Get()->ActiveSelf();
      },
      30));
  driver().Click("WeatherPanel/Top/btn_Garden");
  driver().Advance(0.8);

  // The card offer greets a player who can afford a card level.
  StorePopPanel* offer = OnTop<StorePopPanel>();
  ASSERT_NE(offer, nullptr) << "the card offer is on top";
  ExpectPanelReads(MainShot("1-card-offer"), *offer->GetNode());
  driver().Click(offer->closeBtn->GetNode()->Path());
  driver().Advance(0.5);

  OpenFromMenu("btn_Shop");
  StorePanel* store = OnTop<StorePanel>();
  ASSERT_NE(store, nullptr) << "the store is on top";
  ExpectPanelReads(MainShot("2-store-weapons"), *store->GetNode());
  driver().Click(store->btn_Privilege->GetNode()->Path());
  driver().Advance(0.4);
  ExpectPanelReads(MainShot("3-store-privileges"), *store->GetNode());
  driver().Click(store->btn_Close->GetNode()->Path());
  driver().Advance(0.5);

  OpenFromMenu("btn_VIP");
  VIPPanel* vip = OnTop<VIPPanel>();
  ASSERT_NE(vip, nullptr) << "the VIP panel is on top";
  ExpectPanelReads(MainShot("4-vip"), *vip->GetNode());
  driver().Click(vip->btn_Close->GetNode()->Path());
  driver().Advance(0.5);

  OpenFromMenu("btn_RotateWheel");
  RotateWheelPanel* wheel = OnTop<RotateWheelPanel>();
  ASSERT_NE(wheel, nullptr) << "the wheel is on top";
  ExpectPanelReads(MainShot("5-wheel"), *wheel->GetNode());
  driver().Click(wheel->btn_Close->Path());
  driver().Advance(0.5);

  OpenFromMenu("btn_SignIn");
  SignInPanel* signIn = OnTop<SignInPanel>();
  ASSERT_NE(signIn, nullptr) << "the sign-in is on top";
  ExpectPanelReads(MainShot("6-sign-in"), *signIn->GetNode());
  driver().Click(signIn->btn_Close->Path());
  driver().Advance(0.5);

  driver().Click("Canvas/MainUI/RightButtons/btn_ChangeName");
  driver().Advance(0.5);
  ChangeNamePanel* names = runtime().Scenes().FindObjectOfType<ChangeNamePanel>(true);
  ASSERT_NE(names, nullptr);
  ASSERT_TRUE(names->GetNode()->ActiveInHierarchy()) << "the name button shows the name panel";
  ExpectPanelReads(MainShot("7-name"), *names->GetNode());
  driver().Click(names->btn_Close->Path());
  driver().Advance(0.5);
  EXPECT_FALSE(names->GetNode()->ActiveSelf()) << "the name panel closed";

  // A level-up through the merges' experience: the player level popup with its coins and diamonds.
  ComposeGameController* controller = ComposeGameController::Instance();
  controller->AddExp(controller->NowMaxExp);
  driver().Advance(0.6);
  PlayerLevelPanel* levelUp = OnTop<PlayerLevelPanel>();
  ASSERT_NE(levelUp, nullptr) << "the level-up shows the player level popup";
  {
    const ScreenshotPixels shot = MainShot("8-player-level");
    ExpectPanelReads(shot, *levelUp->GetNode());
    for (const platform::Text* amount : {levelUp->text_Gold.Get(), levelUp->text_Diamond.Get()}) {
      ASSERT_NE(amount, nullptr);
      EXPECT_TRUE(amount->text.starts_with("+")) << amount->GetNode()->Path() << " \"" << amount->text << "\"";
      ExpectReadable(shot, *amount->GetNode());
    }
  }
  driver().Click(levelUp->btn_Get->GetNode()->Path());
  driver().Advance(2);

  // A gift box lands as the board drops one; a tap shows what it holds.
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItem>(2, 4);
  BoxScript* box = nullptr;
  ASSERT_TRUE(driver().WaitFor(
      [&] {
        box = runtime().Scenes().FindObjectOfType<BoxScript>();
        return box && box->canClick;
      },
      5))
      << "no gift box lands";
  driver().Click(box->btn_Box->GetNode()->Path());
  driver().Advance(0.6);
  GiftBoxPanel* gift = OnTop<GiftBoxPanel>();
  ASSERT_NE(gift, nullptr) << "the box opens the gift box popup";
  {
    const ScreenshotPixels shot = MainShot("9-gift-box");
    ExpectPanelReads(shot, *gift->GetNode());
    platform::Node* picture = gift->LeftImage->GetNode();
    const Rgb cream = e2e::PaletteColor("cream"), white = e2e::PaletteColor("white");
    EXPECT_GT(shot.Share(game_->Fit(), RectOf(*picture, 8),
                         [&](Rgb pixel) { return !e2e::Near(pixel, cream, 30) && !e2e::Near(pixel, white, 30); }),
              0.15)
        << "the gift box shows no unit";
  }
  driver().Click(gift->btn_Close->GetNode()->Path());
  driver().Advance(0.5);
}

}  // namespace
}  // namespace game
