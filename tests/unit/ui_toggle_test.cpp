/*
 * Checks how toggles in a group keep one another in step, and how a lone toggle flips on clicks.
 * The fixture's Build makes the panel, the group and its toggles; each toggle's listener appends
 * to changes, so tests can compare the order of notifications as well as the final states. Where
 * the group's starting choice matters, one frame is run after Build, and the log is then cleared
 * before its entries are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

using Changes = std::vector<std::string>;

class ToggleGroupTest : public ::testing::Test {
 protected:
  // Three toggles in a row, each with a check mark, in one group.
  void Build(bool allow_switch_off) {
    Node* panel = Node::Create("Panel");
    panel->SetLocalPosition({360, 640});
    panel->rect.sizeDelta = {600, 200};
    group = panel->AddComponent<ToggleGroup>();
    group->allowSwitchOff = allow_switch_off;
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Tog_" + std::to_string(i);
      // Centres lie 200 apart and the boxes are 150 wide, so no two overlap and a tap reaches just
      // one toggle.
      Node* node = testing::MakeBox(name, panel, {-200.0f + 200.0f * static_cast<float>(i), 0}, {150, 150});
      Toggle* toggle = node->AddComponent<Toggle>();
      toggle->graphic = Node::Create("Graphic", node);
      toggle->SetGroup(group);
      // Added after SetGroup, so anything that joining the group changes is not logged. The name
      // is captured by copy because it ends with the loop pass.
      toggle->onValueChanged.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
      toggles.push_back(toggle);
    }
  }
  void Tap(int index) {
    const Vec2 at = toggles[static_cast<size_t>(index)]->GetNode()->WorldPosition();
    events.PointerDown(1, at);
    events.PointerUp(1, at);
  }
  std::vector<bool> States() const {
    std::vector<bool> on;
    for (Toggle* toggle : toggles) on.push_back(toggle->IsOn());
    return on;
  }

  // Must be declared before events: members are initialised in declaration order, and
  // EventSystem::Current() is called to bind that reference.
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  Changes changes;
};

TEST_F(ToggleGroupTest, TheGroupStartsWithTheFirstToggleOn) {
  Build(false);
  runtime.RunFrame(0.016);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(toggles[0]->graphic->ActiveSelf());
  EXPECT_FALSE(toggles[1]->graphic->ActiveSelf());
}

TEST_F(ToggleGroupTest, SwitchingOneOnSwitchesTheOtherOff) {
  Build(false);
  runtime.RunFrame(0.016);
  changes.clear();
  Tap(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(changes, (Changes{"Tog_0 off", "Tog_2 on"}));
  EXPECT_FALSE(toggles[0]->graphic->ActiveSelf());
  EXPECT_TRUE(toggles[2]->graphic->ActiveSelf());

  // By code, as a panel selects its default option.
  changes.clear();
  toggles[1]->SetIsOn(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changes, (Changes{"Tog_2 off", "Tog_1 on"}));
}

TEST_F(ToggleGroupTest, TheToggleThatIsOnStaysOnUnlessSwitchingOffIsAllowed) {
  Build(false);
  runtime.RunFrame(0.016);
  changes.clear();
  // Neither a tap nor a call may leave the group with nothing on, and the refusal sends no
  // notification.
  Tap(0);
  toggles[0]->SetIsOn(false);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(changes.empty());

  // Changing the flag on a live group takes effect at the next tap.
  group->allowSwitchOff = true;
  Tap(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(changes, (Changes{"Tog_0 off"}));
}

TEST_F(ToggleGroupTest, AllOffIsPossibleOnlyByAskingForIt) {
  Build(false);
  runtime.RunFrame(0.016);
  // Works although allowSwitchOff is false, unlike SetIsOn(false) on the toggle that is on.
  group->SetAllTogglesOff(false);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AToggleThatIsNotInteractableIgnoresClicks) {
  Build(true);
  toggles[1]->SetInteractable(false);
  Tap(1);
  EXPECT_FALSE(toggles[1]->IsOn());
  EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleGroupTest, AToggleLeavesItsGroupWhileHidden) {
  Build(false);
  runtime.RunFrame(0.016);
  toggles[0]->GetNode()->SetActive(false);
  toggles[1]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->IsOn()) << "a hidden toggle is not switched off by its group";
  // Both toggles are on at this point, yet the group lists only the visible one.
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[1]}));
}

TEST(ToggleTest, AToggleOutsideAGroupFlipsOnEveryClick) {
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  Node* node = testing::MakeBox("Mute", nullptr, {360, 640}, {100, 100});
  Toggle* toggle = node->AddComponent<Toggle>();
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&seen](bool on) { seen.push_back(on); });
  for (int i = 0; i < 3; ++i) {
    events.PointerDown(1, {360, 640});
    events.PointerUp(1, {360, 640});
  }
  // Three clicks leave the toggle on, so this is a real change, and the lack of a fourth entry in
  // seen shows that it was silent.
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace platform
