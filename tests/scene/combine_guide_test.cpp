// The merge guide over the board: the step by the save, buy -> merge -> close,
// the events that move it on only while it is shown, and a restart resuming
// at the saved step; then on the real main screen, moved on by a press on the
// buy button, a drag merge and the panel after it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registration.h"
#include "app/game_services.h"
#include "core/com_event_center.h"
#include "core/panel_manager.h"
#include "core/save_manager_com.h"
#include "main_screen_scene_fixture.h"
#include "panels/combine_guide.h"
#include "panels/guide_mask.h"
#include "platform/automation/automation_driver.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_geometry.h"
#include "support/temp_home.h"

namespace game::scene {
namespace {

using platform::Node;

bool Shown(const platform::Ref<Node>& node) { return node.Get()->ActiveInHierarchy(); }

// Which step overlays are shown, as "123" or "-" for none.
std::string Steps(const CombineGuide& guide) {
  std::string shown;
  if (Shown(guide.Setp1)) shown += "1";
  if (Shown(guide.Setp2)) shown += "2";
  if (Shown(guide.Setp3)) shown += "3";
  return shown.empty() ? "-" : shown;
}

class CombineGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = platform::Resources::DataRoot();
    platform::Resources::SetDataRoot(std::filesystem::path(TARNVALE_SOURCE_DIR) / "data");
    platform::Log::SetEnabled(false);
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    runtime_ = std::make_unique<platform::Runtime>();
    driver_ = std::make_unique<platform::AutomationDriver>(*runtime_);
    Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    canvas_ = Node::Create("Canvas");
    canvas_->rect.anchorMin = {0, 0};
    canvas_->rect.anchorMax = {1, 1};
    canvas_->rect.sizeDelta = {0, 0};
  }
  void TearDown() override {
    driver_.reset();
    runtime_.reset();
    platform::Resources::SetDataRoot(previousRoot_);
  }

  CombineGuide* Show() {
    CombineGuide* guide = ShowCombineGuide(canvas_);
    driver_->Frames(1);
    return guide;
  }
  // Saves, forgets the state and the overlay, as a new run of the game would.
  void Restart() {
    SaveManagerCom::Save();
    SaveDataCom::Instance() = SaveManagerCom::LoadSaveData();  // the state read back from the file
    for (const auto& child : canvas_->Children()) platform::Destroy(child.get());
    driver_->Frames(1);
  }
  static bool Tweening(const platform::Ref<Node>& node) { return platform::Tween::IsTweening(node.Get()); }

  TempHome home_;
  std::filesystem::path previousRoot_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::AutomationDriver> driver_;
  Node* canvas_ = nullptr;
};

TEST_F(CombineGuideTest, TheSavedStepPicksTheOverlay) {
  struct Case {
    int step;
    std::string steps;  // "" when the guide finishes itself
  };
  for (const Case& test : {Case{0, "1"}, Case{1, "2"}, Case{2, "3"}, Case{3, ""}, Case{7, ""}}) {
    SaveDataCom::Instance().CombineGuide = false;
    SaveDataCom::Instance().CombineGuideStep = test.step;
    CombineGuide* guide = Show();
    if (test.steps.empty()) {
      EXPECT_EQ(guide, nullptr) << test.step;
      EXPECT_TRUE(SaveDataCom::Instance().CombineGuide) << test.step;
    } else {
      ASSERT_NE(guide, nullptr) << test.step;
      EXPECT_EQ(Steps(*guide), test.steps) << test.step;
      EXPECT_FALSE(SaveDataCom::Instance().CombineGuide) << test.step;
    }
    Restart();
  }
}

TEST_F(CombineGuideTest, BuyMergeAndCloseFinishTheGuide) {
  CombineGuide* guide = Show();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(Steps(*guide), "1");
  EXPECT_TRUE(Tweening(guide->Finger1));

  guide->GuideSetp2();  // the buy button was pressed
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_EQ(Steps(*guide), "2");
  EXPECT_FALSE(Tweening(guide->Finger1));
  EXPECT_TRUE(Tweening(guide->Finger2));
  // The finger slides over the board: x reaches 150 and comes back.
  driver_->Advance(1.0);
  EXPECT_NEAR(guide->Finger2.Get()->LocalPosition().x, 150, 8);
  driver_->Advance(1.0);
  EXPECT_NEAR(guide->Finger2.Get()->LocalPosition().x, 0, 8);

  ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide2End>();
  EXPECT_EQ(Steps(*guide), "-");
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_FALSE(Tweening(guide->Finger2));

  ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide3>();
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 2);
  EXPECT_EQ(Steps(*guide), "3");

  driver_->Click("Canvas/CombineGuide/Setp3/Btn_Setp3");
  EXPECT_TRUE(SaveDataCom::Instance().CombineGuide);
  EXPECT_FALSE(guide->GetNode()->ActiveSelf());

  Restart();
  EXPECT_EQ(ShowCombineGuide(canvas_), nullptr);
  EXPECT_TRUE(canvas_->Children().empty());
}

TEST_F(CombineGuideTest, QuittingDuringTheMergeReopensAtTheMerge) {
  Show()->GuideSetp2();
  Restart();
  CombineGuide* guide = Show();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_EQ(Steps(*guide), "2");
  EXPECT_TRUE(Tweening(guide->Finger2));
}

TEST_F(CombineGuideTest, APanelClosedBeforeTheMergeMovesNothing) {
  CombineGuide* guide = Show();
  ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide3>();
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 0);
  EXPECT_EQ(Steps(*guide), "1");
}

TEST_F(CombineGuideTest, AHiddenGuideNeitherListensNorAnimates) {
  CombineGuide* guide = Show();
  guide->GuideSetp2();
  guide->GetNode()->SetActive(false);
  EXPECT_FALSE(Tweening(guide->Finger2));
  ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide3>();
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);

  // Shown again (the main screen came back): it reuses the overlay, at step 2.
  EXPECT_EQ(ShowCombineGuide(canvas_), guide);
  EXPECT_EQ(Steps(*guide), "2");
  ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide3>();
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 2);
}

TEST_F(CombineGuideTest, TheBuyHoleOpensOverTheScreensOwnButton) {
  Node* buy = Node::Create("BuyButton", canvas_);
  buy->rect.anchoredPosition = {-200, -300};
  buy->rect.sizeDelta = {120, 80};
  buy->AddComponent<platform::Graphic>();
  Node* elsewhere = Node::Create("Elsewhere", canvas_);
  elsewhere->rect.anchoredPosition = {200, 300};
  elsewhere->rect.sizeDelta = {120, 80};
  elsewhere->AddComponent<platform::Graphic>();
  CombineGuide* guide = Show();
  ASSERT_NE(guide, nullptr);
  guide->PointAt(buy, nullptr);
  driver_->Frames(1);
  auto hitAt = [](const Node& node) {
    Node* hit = platform::EventSystem::Current().Raycast(platform::WorldCenterOf(node));
    return hit ? hit->name : std::string("(nothing)");
  };
  EXPECT_EQ(hitAt(*buy), "BuyButton");
  EXPECT_EQ(hitAt(*elsewhere), "Mask");
  EXPECT_EQ(guide->Finger1.Get()->WorldPosition(), platform::WorldCenterOf(*buy));
}

// The main screen with the game's own panel wiring, so the board's new-level
// popup really opens over the guide.
class MergeGuideOnTheMainScreen : public MainScreenScene {
 protected:
  void ConnectServices() override { app::MakeGameContext(runtime); }

  CombineGuide* Guide() const {
    platform::Node* node = ui->Guide.Get();
    return node ? node->GetComponent<CombineGuide>() : nullptr;
  }
  static GuideMask* MaskOf(const platform::Ref<Node>& step) {
    return step.Get()->GetComponentInChildren<GuideMask>(true);
  }
  // The name of what a touch at the node's centre reaches.
  static std::string HitAt(const Node& node) {
    Node* hit = platform::EventSystem::Current().Raycast(platform::WorldCenterOf(node));
    return hit ? hit->name : std::string("(nothing)");
  }
  // Saves, then builds the screen again from a state read back from the file.
  void Restart() {
    SaveManagerCom::Save();
    SaveDataCom::Instance() = SaveManagerCom::LoadSaveData();  // the state read back from the file
    LoadScreen();
  }
};

TEST_F(MergeGuideOnTheMainScreen, IsDrawnOverTheBoardAndTheHeadUpDisplayAndUnderThePopups) {
  LoadScreen();
  CombineGuide* guide = Guide();
  ASSERT_NE(guide, nullptr);
  Node* overlay = guide->GetNode();
  Node* canvas = overlay->Parent();
  const auto indexOf = [canvas](std::string_view name) { return canvas->Find(name)->SiblingIndex(); };
  EXPECT_GT(overlay->SiblingIndex(), indexOf("Spaces"));
  EXPECT_GT(overlay->SiblingIndex(), indexOf("Bows"));
  EXPECT_GT(overlay->SiblingIndex(), indexOf("MainUI"));
  EXPECT_LT(overlay->SiblingIndex(), indexOf("PopUpWindows"));
  // Its dim layer takes the touches on the head-up display, but the hole lets
  // the buy button be pressed.
  EXPECT_EQ(HitAt(*ui->btn_Weather.Get()), "Mask");
  EXPECT_EQ(HitAt(*ui->btn_ChangeName.Get()), "Mask");
  EXPECT_EQ(MaskOf(guide->Setp1)->TargetItem.Get(), ui->btn_Buy.Get());
  EXPECT_EQ(MaskOf(guide->Setp2)->TargetItem.Get(), spaces->GetNode());
  EXPECT_NE(HitAt(*ui->btn_Buy.Get()), "Mask");
  EXPECT_EQ(guide->Finger1.Get()->WorldPosition(), platform::WorldCenterOf(*ui->btn_Buy.Get()));
}

TEST_F(MergeGuideOnTheMainScreen, ANewPlayerBuysMergesAndClosesIt) {
  LoadScreen();
  CombineGuide* guide = Guide();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(Steps(*guide), "1");
  EXPECT_EQ(Save().CombineGuideStep, 0);

  // Buy: the unit lands beside the first one and the merge step comes up,
  // its hole over the board, where a press on a unit reaches the unit.
  Press("btn_Buy");
  EXPECT_EQ(SavedId(10), 0);
  EXPECT_EQ(Save().CombineGuideStep, 1);
  EXPECT_EQ(Steps(*guide), "2");
  EXPECT_NE(HitAt(*Slot(9)->GetNode()), "Mask");
  EXPECT_EQ(HitAt(*ui->btn_Weather.Get()), "Mask");
  // While the merge step is up the buy button lies under the dim layer.
  const double coins = Save().CoinsNum;
  Press("btn_Buy");
  EXPECT_EQ(Save().CoinsNum, coins);
  EXPECT_EQ(SavedId(13), std::nullopt);
  EXPECT_EQ(Save().CombineGuideStep, 1);

  // Merge: the guide gets out of the way, the new level's popup opens above it.
  driver.Drag(SlotPath(9), SlotPath(10));
  EXPECT_EQ(Steps(*guide), "-");
  Seconds(0.5);
  EXPECT_EQ(SavedId(10), 1);
  EXPECT_EQ(Save().CombineGuideStep, 1);
  PanelBase* popup = PanelManager::Instance()->TopPanel();
  ASSERT_NE(popup, nullptr);
  const std::string kind = popup->GetNode()->name;
  EXPECT_TRUE(kind.find("UnlockPanel") != std::string::npos || kind.find("GetCashPanel") != std::string::npos) << kind;
  Seconds(1);  // the experience arrives; a fresh player does not level up on it
  ASSERT_EQ(PanelManager::Instance()->TopPanel(), popup);

  // Leaving the popup brings the closing step.
  Node* button = nullptr;
  for (platform::Button* each : popup->GetNode()->GetComponentsInChildren<platform::Button>(true)) {
    if (each->GetNode()->name == "btn_Close") button = each->GetNode();
  }
  ASSERT_NE(button, nullptr);
  driver.Down(button->Path());
  driver.Up(button->Path());
  Seconds(0.5);
  EXPECT_NE(PanelManager::Instance()->TopPanel(), popup);
  EXPECT_EQ(Save().CombineGuideStep, 2);
  EXPECT_EQ(Steps(*guide), "3");

  driver.Click(guide->Btn_Setp3.Get()->Path());
  EXPECT_TRUE(Save().CombineGuide);
  EXPECT_FALSE(guide->GetNode()->ActiveInHierarchy());
  EXPECT_EQ(HitAt(*ui->btn_Weather.Get()), "btn_Weather");

  Restart();
  ASSERT_NE(Guide(), nullptr);
  EXPECT_FALSE(Guide()->GetNode()->ActiveInHierarchy());
}

TEST_F(MergeGuideOnTheMainScreen, ARestartResumesAtTheSavedStep) {
  struct Case {
    int step;
    std::string steps;
  };
  for (const Case& each : {Case{0, "1"}, Case{1, "2"}, Case{2, "3"}}) {
    SCOPED_TRACE(each.step);
    Save().CombineGuide = false;
    Save().CombineGuideStep = each.step;
    Restart();
    CombineGuide* guide = Guide();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(Steps(*guide), each.steps);
    EXPECT_EQ(MaskOf(guide->Setp1)->TargetItem.Get(), ui->btn_Buy.Get());
    EXPECT_EQ(MaskOf(guide->Setp2)->TargetItem.Get(), spaces->GetNode());
  }
}

}  // namespace
}  // namespace game::scene
