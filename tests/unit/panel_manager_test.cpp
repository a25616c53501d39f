// The panel stack: pushing, popping and ClearAll as the game uses them, the
// one instance per kind, grades, the reward popup's closing rule, the
// announcement and drawing order, missing templates, and the base panel's
// grow and shrink animations.

#include "core/panel_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/com_event_center.h"
#include "core/event_subscriptions.h"
#include "core/game_manager.h"
#include "core/panel_templates.h"
#include "platform/res/component_registry.h"
#include "platform/res/template.h"
#include "platform/runtime/node.h"
#include "platform/tween/ease.h"
#include "support/panel_test_support.h"

namespace game {
namespace {

// A panel that writes every stack call it gets as "<node>.<call>".
class ProbePanel : public PanelBase {
 public:
  // One list is shared by all probes, so it records the order of calls across panels. It also
  // outlives each test, which is why the fixture clears it.
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  void OnEnter() override {
    // The base panel's entry and exit really run, since the animation tests use this class too.
    // Pause and resume below replace the base versions and only write the call down.
    PanelBase::OnEnter();
    Note("enter");
  }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnExit() override {
    PanelBase::OnExit();
    Note("exit");
  }

 private:
  void Note(const char* call) { Calls().push_back(GetNode()->name + "." + call); }
};

// Listener for the open announcement; it keeps the kinds in the order they arrive.
class OpenedPanels {
 public:
  void OnOpen(ComPanelType type) { kinds.push_back(type); }
  std::vector<ComPanelType> kinds;
};

// A panel template named like its kind, with two children to animate.
platform::TemplateRef PanelTemplate(const std::string& name, int grade) {
  // nlohmann turns a braced list of string-keyed pairs into an object and other lists into arrays,
  // so the doubled braces matter. The fields entry sets PanelGrading on the copy made from the
  // template.
  nlohmann::json description = {
      {"name", name},
      {"components", {{{"type", "ProbePanel"}, {"fields", {{"PanelGrading", grade}}}}}},
      {"children", {{{"name", "Frame"}}, {{"name", "Buttons"}}}},
  };
  return std::make_shared<const platform::Template>(name, "test:" + name, std::move(description));
}

// Each test starts with an empty stack, a PopUpWindows node and templates for four panels, two of
// grade 0 and two of grade 1.
class PanelStackTest : public ::testing::Test {
 protected:
  PanelStackTest() {
    // The templates name their component only by this text, so it must be registered before a
    // panel is made from one.
    platform::ComponentRegistry::Global().Register<ProbePanel>("ProbePanel");
    ProbePanel::Calls().clear();
    popUps = platform::Node::Create("PopUpWindows");
    // A child that is no panel, so child counts under PopUpWindows start at 1.
    platform::Node::Create("Backdrop", popUps);
    for (const auto& [name, grade] : std::vector<std::pair<std::string, int>>{
             {"StorePanel", 0}, {"RewardPanel", 0}, {"SignInPanel", 1}, {"VIPPanel", 1}}) {
      PanelTemplates::Current().Add(PanelTemplate(name, grade));
    }
    manager = PanelManager::Instance();
  }

  // Swapping hands over the log and leaves it empty, so a later check sees only the calls made
  // since.
  std::vector<std::string> TakeCalls() {
    std::vector<std::string> taken;
    taken.swap(ProbePanel::Calls());
    return taken;
  }
  // Names run from the bottom of the stack to the top.
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& panel : manager->panelBases) names.push_back(panel->GetNode()->name);
    return names;
  }

  // As a member it is constructed before the fixture's constructor body runs, so the game is up by
  // the time nodes and the manager are asked for.
  testing::GameStart game;
  platform::Node* popUps = nullptr;
  PanelManager* manager = nullptr;
};

// ---- stack cases ----

struct StackStep {
  // When this is false the step is a pop, and the type is ignored.
  bool push;
  ComPanelType type = ComPanelType::StorePanel;
};
StackStep Push(ComPanelType type) { return {true, type}; }
const StackStep Pop{false};

// calls is the complete log of all steps in order, and stack is what remains afterwards, bottom
// first.
struct StackCase {
  const char* name;
  std::vector<StackStep> steps;
  std::vector<std::string> calls;
  std::vector<std::string> stack;
};

class PanelStackCaseTest : public PanelStackTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(PanelStackCaseTest, CallsAndStackFollowTheSteps) {
  for (const StackStep& step : GetParam().steps) {
    if (step.push) {
      ASSERT_NE(manager->PushPanel(step.type), nullptr);
    } else {
      manager->PopPanel();
    }
  }
  EXPECT_EQ(TakeCalls(), GetParam().calls);
  EXPECT_EQ(StackNames(), GetParam().stack);
}

// A pop with the reward on top of the store closes both, the store exiting first; in the reverse
// order it closes only the store and resumes the reward. A grade 1 panel pushed over another grade
// 1 panel makes the lower one exit, while over grade 0 it only pauses it. Pushing a panel that is
// already open pauses the top one and enters the panel again without moving or repeating it in the
// stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelStackCaseTest,
    ::testing::Values(
        StackCase{"RewardOverStoreClosesBoth",
                  {Push(ComPanelType::StorePanel), Push(ComPanelType::RewardPanel), Pop},
                  {"StorePanel.enter", "StorePanel.pause", "RewardPanel.enter", "StorePanel.exit", "RewardPanel.exit"},
                  {}},
        StackCase{
            "RewardUnderStoreIsResumed",
            {Push(ComPanelType::RewardPanel), Push(ComPanelType::StorePanel), Pop},
            {"RewardPanel.enter", "RewardPanel.pause", "StorePanel.enter", "StorePanel.exit", "RewardPanel.resume"},
            {"RewardPanel"}},
        StackCase{"RewardAloneClosesAlone",
                  {Push(ComPanelType::RewardPanel), Pop},
                  {"RewardPanel.enter", "RewardPanel.exit"},
                  {}},
        StackCase{"GradeOneOverGradeOneClosesTheLower",
                  {Push(ComPanelType::SignInPanel), Push(ComPanelType::VIPPanel)},
                  {"SignInPanel.enter", "SignInPanel.exit", "VIPPanel.enter"},
                  {"VIPPanel"}},
        StackCase{"GradeOneOverAnotherGradeOnlyPauses",
                  {Push(ComPanelType::StorePanel), Push(ComPanelType::VIPPanel)},
                  {"StorePanel.enter", "StorePanel.pause", "VIPPanel.enter"},
                  {"StorePanel", "VIPPanel"}},
        StackCase{
            "PushingAnOpenPanelReplaysItsEntryAndKeepsTheStack",
            {Push(ComPanelType::RewardPanel), Push(ComPanelType::StorePanel), Push(ComPanelType::RewardPanel)},
            {"RewardPanel.enter", "RewardPanel.pause", "StorePanel.enter", "StorePanel.pause", "RewardPanel.enter"},
            {"RewardPanel", "StorePanel"}},
        StackCase{"PopOnAnEmptyStackIsIgnored", {Pop}, {}, {}}),
    [](const ::testing::TestParamInfo<StackCase>& info) { return std::string(info.param.name); });

// ---- instances, announcement, drawing order ----

TEST_F(PanelStackTest, EachKindHasOneInstanceUnderPopUpWindowsUntilClearAll) {
  PanelBase* store = manager->PushPanel(ComPanelType::StorePanel);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetNode()->Parent(), popUps);
  EXPECT_EQ(store->PanleType, ComPanelType::StorePanel);
  manager->PopPanel();
  EXPECT_TRUE(store->GetNode()->ActiveSelf());  // exited panels stay, at scale 0
  EXPECT_EQ(manager->PushPanel(ComPanelType::StorePanel), store);
  // Backdrop and one store: the second push made no copy.
  EXPECT_EQ(popUps->ChildCount(), 2u);

  manager->ClearAll();
  EXPECT_TRUE(manager->panelBases.empty());
  PanelTemplates::Current().SetList({});  // known templates stay known
  PanelBase* fresh = manager->PushPanel(ComPanelType::StorePanel);
  ASSERT_NE(fresh, nullptr);
  // ClearAll gives up the instances as well as the stack, so the next push has to build a new
  // panel.
  EXPECT_NE(fresh, store);
  EXPECT_EQ(StackNames(), std::vector<std::string>{"StorePanel"});
}

TEST_F(PanelStackTest, PushAnnouncesTheKindAndBringsThePanelToTheFront) {
  OpenedPanels opened;
  // Declared after the listener, so it is destroyed first and never outlasts the object it points
  // to.
  EventSubscriptions subscriptions;
  subscriptions.Add<ComEventTypeEnum::GuideOpenPanel>(&opened, &OpenedPanels::OnOpen);

  PanelBase* store = manager->PushPanel(ComPanelType::StorePanel);
  PanelBase* reward = manager->PushPanel(ComPanelType::RewardPanel);
  EXPECT_EQ(popUps->Child(popUps->ChildCount() - 1), reward->GetNode());
  // The store is already open beneath the reward. Pushing it again still makes it the last child,
  // which is drawn in front, and announces it a third time.
  manager->PushPanel(ComPanelType::StorePanel);
  EXPECT_EQ(popUps->Child(popUps->ChildCount() - 1), store->GetNode());
  EXPECT_EQ(opened.kinds,
            (std::vector<ComPanelType>{ComPanelType::StorePanel, ComPanelType::RewardPanel, ComPanelType::StorePanel}));
}

TEST_F(PanelStackTest, PushOnceShowsThePanelWithoutEnteringIt) {
  PanelBase* panel = manager->PushPanel(ComPanelType::VIPPanel);
  manager->PopPanel();
  // Exiting leaves the node active, so it is switched off by hand to show that the next push turns
  // it on.
  panel->GetNode()->SetActive(false);
  TakeCalls();

  // With true as the second argument the panel is activated and put on the stack, but OnEnter is
  // not called.
  EXPECT_EQ(manager->PushPanel(ComPanelType::VIPPanel, true), panel);
  EXPECT_TRUE(panel->GetNode()->ActiveSelf());
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(StackNames(), std::vector<std::string>{"VIPPanel"});
}

// ---- missing templates ----

TEST_F(PanelStackTest, APanelWithoutTemplateIsReportedAndNothingChanges) {
  OpenedPanels opened;
  EventSubscriptions subscriptions;
  subscriptions.Add<ComEventTypeEnum::GuideOpenPanel>(&opened, &OpenedPanels::OnOpen);
  manager->PushPanel(ComPanelType::StorePanel);
  TakeCalls();
  // Drops the announcement of the store, so anything recorded later comes from the failed push.
  opened.kinds.clear();

  ::testing::internal::CaptureStderr();
  // The template is looked up before the stack is touched: a failure returns null with nothing
  // paused, announced or pushed.
  EXPECT_EQ(manager->PushPanel(ComPanelType::CashOutPanel), nullptr);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("no panel template named \"CashOutPanel\""), std::string::npos) << reported;
  EXPECT_TRUE(TakeCalls().empty());  // the store was not even paused
  EXPECT_TRUE(opened.kinds.empty());
  EXPECT_EQ(StackNames(), std::vector<std::string>{"StorePanel"});

  // A template handed over later is found then.
  PanelTemplates::Current().Add(PanelTemplate("CashOutPanel", 0));
  ASSERT_NE(manager->PushPanel(ComPanelType::CashOutPanel), nullptr);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"StorePanel", "CashOutPanel"}));
}

TEST_F(PanelStackTest, ATemplateWithoutPanelComponentIsReportedAndLeavesNoCopy) {
  // The template is found but describes a bare node, so this failure comes after a copy has been
  // made.
  PanelTemplates::Current().Add(std::make_shared<const platform::Template>("GiftBoxPanel", "test:GiftBoxPanel",
                                                                           nlohmann::json{{"name", "GiftBoxPanel"}}));
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(manager->PushPanel(ComPanelType::GiftBoxPanel), nullptr);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(reported.find("has no panel component"), std::string::npos) << reported;
  // The rejected copy disappears with the next step, leaving Backdrop as the only child.
  game.Step(1, 1.0 / 60);
  EXPECT_EQ(popUps->ChildCount(), 1u);
  EXPECT_TRUE(manager->panelBases.empty());
}

TEST_F(PanelStackTest, WithoutPopUpWindowsPanelsAreMadeAtTheTopOfTheScreen) {
  platform::Destroy(popUps);
  // The destroyed node has to be gone before the push, or the panel could still be placed under
  // it.
  game.Step(1, 1.0 / 60);
  PanelBase* panel = manager->PushPanel(ComPanelType::StorePanel);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetNode()->Parent(), nullptr);
}

// ---- the base panel's animations ----

TEST_F(PanelStackTest, EnteringGrowsTheChildrenAndExitingShrinksThemAndThenThePanel) {
  // Growing and shrinking take 0.2 s each, so four of these frames finish an animation and two
  // reach its middle, where the easing is read at 0.5.
  constexpr double kFrame = 0.05;
  PanelBase* panel = manager->PushPanel(ComPanelType::StorePanel);
  platform::Node* node = panel->GetNode();
  platform::Node* frame = node->Child(0);
  // The panel itself is at full size at once; only its children grow from 0.
  EXPECT_EQ(node->rect.localScale.x, 1.0f);
  EXPECT_EQ(frame->rect.localScale.x, 0.0f);
  EXPECT_TRUE(GameManager::Instance()->OpenOtherPanel);

  game.Step(2, kFrame);
  EXPECT_NEAR(frame->rect.localScale.x, platform::EaseAt(platform::Ease::OutBack, 0.5f), 1e-4);
  // Looks at the other child and the other axis, so the growth is not limited to the first child's
  // x.
  EXPECT_GT(node->Child(1)->rect.localScale.y, 1.0f);  // OutBack overshoots on the way
  game.Step(2, kFrame);
  EXPECT_EQ(frame->rect.localScale.x, 1.0f);

  manager->PopPanel();
  // The flag drops on the pop itself, not when the shrinking is over.
  EXPECT_FALSE(GameManager::Instance()->OpenOtherPanel);
  game.Step(2, kFrame);
  // Shrinking runs from 1 down by the eased amount. InBack first goes below zero, so the children
  // swell a little before they shrink.
  EXPECT_NEAR(frame->rect.localScale.x, 1.0f - platform::EaseAt(platform::Ease::InBack, 0.5f), 1e-4);
  // The panel keeps its size until its children are done; scaling it to 0 earlier would hide their
  // animation.
  EXPECT_EQ(node->rect.localScale.x, 1.0f);
  game.Step(2, kFrame);
  EXPECT_EQ(frame->rect.localScale.x, 0.0f);
  EXPECT_EQ(node->rect.localScale.x, 0.0f);
  EXPECT_TRUE(node->ActiveSelf());

  // Entering again mid-shrink starts the growth over from nothing.
  manager->PushPanel(ComPanelType::StorePanel);
  manager->PopPanel();
  // One frame leaves the shrink a quarter done, so its tweens are still running when the panel is
  // entered again.
  game.Step(1, kFrame);
  manager->PushPanel(ComPanelType::StorePanel);
  EXPECT_EQ(node->rect.localScale.x, 1.0f);
  EXPECT_EQ(frame->rect.localScale.x, 0.0f);
  // Four frames go past the moment the interrupted shrink would have ended. If it were still
  // running, it would set the panel's scale to 0 and the last check would fail.
  game.Step(4, kFrame);
  EXPECT_EQ(frame->rect.localScale.x, 1.0f);
  EXPECT_EQ(node->rect.localScale.x, 1.0f);
}

}  // namespace
}  // namespace game
