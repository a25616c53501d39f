/*
 * Checks the driver that operates the UI by node path, and the text scripts that run on it. Probe
 * components write the pointer events they get into a shared log, and the tests compare that log
 * with the expected order. Clicks and drags are tried both without an event system, where the
 * driver works from the named nodes, and with one, where what lies on top at the position decides.
 * The script tests run short texts and compare the error or the frame count.
 */
#include "platform/automation/automation_driver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/automation_script.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_event_listener.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

// Records every pointer event it gets as "<node>.<event>".
class PointerProbe final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler {
 public:
  explicit PointerProbe(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Record("down"); }
  void OnPointerUp(PointerEventData&) override { Record("up"); }
  void OnPointerClick(PointerEventData&) override { Record("click"); }
  void OnBeginDrag(PointerEventData&) override { Record("begin-drag"); }
  // Moves are not logged, only the latest position is kept, so the expected logs do not depend on
  // how many moves a drag makes.
  void OnDrag(PointerEventData& event) override { last_drag_position = event.position; }
  void OnEndDrag(PointerEventData&) override { Record("end-drag"); }
  void OnDrop(PointerEventData& event) override {
    // The name of the dragged node is added to the entry, and "?" stands in when the event carries
    // none.
    Record("drop:" + (event.pointer_drag ? event.pointer_drag->name : std::string("?")));
  }
  Vec2 last_drag_position;

 private:
  void Record(const std::string& what) { log_.push_back(GetNode()->name + "." + what); }
  // The probe refers to the test's own vector, which therefore has to outlive any event sent to
  // the probe.
  std::vector<std::string>& log_;
};

class AutomationDriverTest : public ::testing::Test {
 protected:
  Runtime runtime;
  AutomationDriver driver{runtime};
  std::vector<std::string> log;
};

TEST_F(AutomationDriverTest, ClickGoesToTheNearestEnclosingHandler) {
  Node* button = Node::Create("Button");
  button->AddComponent<PointerProbe>(log);
  // The label has no handler of its own, so a click on it must climb to the button, and the log
  // names the button.
  Node::Create("Label", button);
  driver.Click("Button/Label");
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(AutomationDriverTest, InactiveHiddenOrMissingNodesAreErrors) {
  Node* inactive = Node::Create("Inactive");
  inactive->AddComponent<PointerProbe>(log);
  inactive->SetActive(false);
  Node* behind = Node::Create("Behind");
  Node::Create("Button", behind)->AddComponent<PointerProbe>(log);
  // The button itself stays active and shown; hiding its parent is enough to put it out of reach.
  behind->SetShown(false);
  EXPECT_THROW(driver.Click("Inactive"), AutomationError);
  EXPECT_THROW(driver.Click("Behind/Button"), AutomationError) << "a finger lands only on what is on show";
  EXPECT_THROW(driver.Drag("Behind/Button", "Inactive"), AutomationError);
  EXPECT_THROW(driver.Click("Missing"), AutomationError);
  // The refused calls must fail before sending anything, so not even a press may have been
  // recorded.
  EXPECT_TRUE(log.empty());
}

TEST_F(AutomationDriverTest, DragMovesToTheTargetAndDropsThere) {
  Node* unit = Node::Create("Unit");
  unit->rect.anchoredPosition = {-200, 0};
  auto* probe = unit->AddComponent<PointerProbe>(log);
  Node* slot = Node::Create("Slot");
  slot->rect.anchoredPosition = {150, 300};
  slot->AddComponent<PointerProbe>(log);

  driver.Drag("Unit", "Slot", 4);
  // Without an event system the slot gets its drop before the unit's release. With one, the
  // release comes first, as the later drag test expects.
  EXPECT_EQ(log,
            (std::vector<std::string>{"Unit.down", "Unit.begin-drag", "Slot.drop:Unit", "Unit.up", "Unit.end-drag"}));
  EXPECT_EQ(probe->last_drag_position, slot->WorldPosition());
}

TEST_F(AutomationDriverTest, WithAnEventSystemAClickGoesToWhatIsOnTop) {
  // The result is not needed: the call makes sure an event system is there, and the driver then
  // goes through it.
  EventSystem::Current();
  Node* button = testing::MakeBox("Button", nullptr, {360, 640}, {200, 100});
  button->AddComponent<PointerProbe>(log);
  // The cover is made after the button, at the same position and larger, so it lies on top of it.
  // It has no probe, which is why the log stays empty when it takes the touch.
  Node* cover = testing::MakeBox("Cover", nullptr, {360, 640}, {720, 400});
  driver.Click("Button");
  EXPECT_TRUE(log.empty()) << "the cover took the touch";
  cover->SetActive(false);
  driver.Click("Button");
  EXPECT_EQ(log, (std::vector<std::string>{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(AutomationDriverTest, WithAnEventSystemThePressGateApplies) {
  EventSystem::Current();
  Node* button = testing::MakeBox("btn_Close", nullptr, {360, 640}, {200, 100});
  UIEventListener* listener = UIEventListener::Get(button);
  listener->OnMouseDown = [this](Node*) { log.push_back("down"); };
  listener->OnClick = [this](Node*) { log.push_back("click"); };
  // A gate that answers false holds back the press callback but not the click, so the log contains
  // the click alone.
  UIEventListener::SetPressGate([] { return false; });
  driver.Click("btn_Close");
  EXPECT_EQ(log, (std::vector<std::string>{"click"}));
}

TEST_F(AutomationDriverTest, WithAnEventSystemADragDropsOnWhatIsUnderTheEnd) {
  EventSystem::Current();
  Node* unit = testing::MakeBox("Unit", nullptr, {160, 640}, {100, 100});
  auto* probe = unit->AddComponent<PointerProbe>(log);
  Node* slot = testing::MakeBox("Slot", nullptr, {510, 940}, {100, 100});
  slot->AddComponent<PointerProbe>(log);
  driver.Drag("Unit", "Slot", 4);
  EXPECT_EQ(log,
            (std::vector<std::string>{"Unit.down", "Unit.begin-drag", "Unit.up", "Slot.drop:Unit", "Unit.end-drag"}));
  // The last move must end exactly on the slot's position, not one step short of it.
  EXPECT_EQ(probe->last_drag_position, (Vec2{510, 940}));
}

TEST_F(AutomationDriverTest, AdvanceAndWaitForCountUnscaledTime) {
  // With game time stopped, a driver that counted game time would never get to the end of these
  // waits.
  Time::SetTimeScale(0);
  driver.Advance(0.5);
  EXPECT_NEAR(runtime.Clock().unscaled_time, 0.5, 1e-9);
  EXPECT_EQ(runtime.Clock().game_time, 0);
  EXPECT_FALSE(driver.WaitFor([] { return false; }, 0.25));
  // The condition never holds, so WaitFor gives up after its full 0.25 seconds, and 0.5 + 0.25
  // makes 0.75.
  EXPECT_NEAR(runtime.Clock().unscaled_time, 0.75, 1e-9);
}

TEST_F(AutomationDriverTest, DumpShowsTreeComponentsAndInactiveNodes) {
  Node* canvas = Node::Create("Canvas");
  Node::Create("Panel", canvas)->SetActive(false);
  canvas->AddComponent<PointerProbe>(log);
  const std::string dump = driver.DumpTree();
  // Each level of the tree is indented by two more spaces. The component appears under its full
  // C++ type name, so renaming the probe or moving it to another namespace changes the expected
  // text.
  EXPECT_NE(dump.find("  Canvas [platform::(anonymous namespace)::PointerProbe]\n    Panel (inactive)\n"),
            std::string::npos)
      << dump;
}

TEST(AutomationScriptTest, SplitsWordsAndHonoursQuotes) {
  // Quotes keep the space inside a path and are not part of the resulting word.
  EXPECT_EQ(SplitScriptLine("drag \"Board/Slot 1\" Board/2"),
            (std::vector<std::string>{"drag", "Board/Slot 1", "Board/2"}));
  // Spaces and tabs both separate words, and those at either end produce no empty words.
  EXPECT_EQ(SplitScriptLine("  frames\t3 "), (std::vector<std::string>{"frames", "3"}));
  EXPECT_THROW(SplitScriptLine("click \"open"), AutomationError);
}

TEST(AutomationScriptTest, ErrorsNameTheScriptLine) {
  struct Case {
    std::string script;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"frames 1\njump 3\n", "s.txt:2: unknown command \"jump\""},
      {"advance soon\n", "s.txt:1: \"soon\" is not a number of seconds"},
      {"# note\n\nclick\n", "s.txt:3: click takes 1 argument(s), got 0"},
      {"focus maybe\n", "s.txt:1: focus takes on or off"},
      {"expect-active Nothing\n", "s.txt:1: \"Nothing\" is not there and active"},
      {"screenshot out.png\n", "s.txt:1: no screenshots without a window (headless run)"},
  };
  for (const Case& test : cases) {
    // A fresh runtime for each script keeps nodes and time from one case out of the next.
    Runtime runtime;
    AutomationDriver driver(runtime);
    std::ostringstream out;
    // The script is passed as text; "s.txt" is just the name to put in front of the line number in
    // errors.
    const ScriptResult result = RunAutomationScript(driver, test.script, "s.txt", out);
    EXPECT_FALSE(result.ok) << test.script;
    EXPECT_EQ(result.error, test.error) << test.script;
  }
}

TEST(AutomationScriptTest, QuitStopsTheScript) {
  Runtime runtime;
  AutomationDriver driver(runtime);
  std::ostringstream out;
  // The last word is no known command, so the good result shows that lines after quit are neither
  // run nor checked beforehand.
  const ScriptResult result = RunAutomationScript(driver, "frames 2\nquit\nfrobnicate\n", "s.txt", out);
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.quit);
  // Both frames come from the first line, so quit itself must not add another.
  EXPECT_EQ(runtime.Clock().frame_count, 2u);
}

}  // namespace
}  // namespace platform
