// The merge guide over the board: the step by the save, buy -> merge -> close,
// the events that move it on only while it is shown, and a restart resuming
// at the saved step.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_registration.h"
#include "core/com_event_center.h"
#include "core/save_manager_com.h"
#include "panels/combine_guide.h"
#include "platform/automation/automation_driver.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_geometry.h"
#include "support/temp_home.h"

namespace game::scene {
namespace {

using platform::Node;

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
    SaveDataCom::DiscardInstance();
    for (const auto& child : canvas_->Children()) platform::Destroy(child.get());
    driver_->Frames(1);
  }
  static bool Shown(const platform::Ref<Node>& node) { return node.Get()->ActiveInHierarchy(); }
  // Which step overlays are shown, as "123" or "-" for none.
  static std::string Steps(const CombineGuide& guide) {
    std::string shown;
    if (Shown(guide.Setp1)) shown += "1";
    if (Shown(guide.Setp2)) shown += "2";
    if (Shown(guide.Setp3)) shown += "3";
    return shown.empty() ? "-" : shown;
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

  guide->Step2();  // the buy button was pressed
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_EQ(Steps(*guide), "2");
  EXPECT_FALSE(Tweening(guide->Finger1));
  EXPECT_TRUE(Tweening(guide->Finger2));
  // The finger slides over the board: x reaches 150 and comes back.
  driver_->Advance(1.0);
  EXPECT_NEAR(guide->Finger2.Get()->LocalPosition().x, 150, 8);
  driver_->Advance(1.0);
  EXPECT_NEAR(guide->Finger2.Get()->LocalPosition().x, 0, 8);

  ComEventCenter::Broadcast(ComEventTypeEnum::CombineGuide2End);
  EXPECT_EQ(Steps(*guide), "-");
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_FALSE(Tweening(guide->Finger2));

  ComEventCenter::Broadcast(ComEventTypeEnum::CombineGuide3);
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
  Show()->Step2();
  Restart();
  CombineGuide* guide = Show();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);
  EXPECT_EQ(Steps(*guide), "2");
  EXPECT_TRUE(Tweening(guide->Finger2));
}

TEST_F(CombineGuideTest, APanelClosedBeforeTheMergeMovesNothing) {
  CombineGuide* guide = Show();
  ComEventCenter::Broadcast(ComEventTypeEnum::CombineGuide3);
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 0);
  EXPECT_EQ(Steps(*guide), "1");
}

TEST_F(CombineGuideTest, AHiddenGuideNeitherListensNorAnimates) {
  CombineGuide* guide = Show();
  guide->Step2();
  guide->GetNode()->SetActive(false);
  EXPECT_FALSE(Tweening(guide->Finger2));
  ComEventCenter::Broadcast(ComEventTypeEnum::CombineGuide3);
  EXPECT_EQ(SaveDataCom::Instance().CombineGuideStep, 1);

  // Shown again (the main screen came back): it reuses the overlay, at step 2.
  EXPECT_EQ(ShowCombineGuide(canvas_), guide);
  EXPECT_EQ(Steps(*guide), "2");
  ComEventCenter::Broadcast(ComEventTypeEnum::CombineGuide3);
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

}  // namespace
}  // namespace game::scene
