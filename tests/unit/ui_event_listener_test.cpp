/*
 * Checks the listener that turns pointer events on a node into five plain callbacks, and the press
 * gate that can hold one of them back. Each callback writes its name and the node's to a shared
 * log, so the tests compare whole sequences. The gate is set through a static function but is kept
 * by the current runtime.
 */
#include "platform/ui/ui_event_listener.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

constexpr Vec2 kCenter{360, 640};
constexpr int kTouch = 1;

class UIEventListenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    button = testing::MakeBox("btn_Close", nullptr, kCenter, {200, 100});
    UIEventListener* listener = UIEventListener::Get(button);
    listener->OnClick = [this](Node* node) { log.push_back("click:" + node->name); };
    listener->OnMouseEnter = [this](Node* node) { log.push_back("enter:" + node->name); };
    listener->OnMouseExit = [this](Node* node) { log.push_back("exit:" + node->name); };
    listener->OnMouseDown = [this](Node* node) { log.push_back("down:" + node->name); };
    listener->OnMouseUp = [this](Node* node) { log.push_back("up:" + node->name); };
    // The label is what the finger touches; the press goes to the button.
    testing::MakeBox("Text", button, {0, 0}, {150, 60});
  }
  void Tap() {
    events.PointerDown(kTouch, kCenter);
    events.PointerUp(kTouch, kCenter);
  }

  Runtime runtime;
  // Taken from the runtime above, which must therefore be constructed first.
  EventSystem& events = EventSystem::Current();
  Node* button = nullptr;
  Log log;
};

TEST_F(UIEventListenerTest, AllFiveCallbacksReceiveTheElement) {
  Tap();
  EXPECT_EQ(log, (Log{"enter:btn_Close", "down:btn_Close", "up:btn_Close", "click:btn_Close", "exit:btn_Close"}));
}

TEST_F(UIEventListenerTest, TheClosedPressGateBlocksOnlyOnMouseDown) {
  bool can_click = false;
  // The gate is asked again at each press: changing the captured flag below opens it without
  // setting a new one.
  UIEventListener::SetPressGate([&can_click] { return can_click; });
  Tap();
  EXPECT_EQ(log, (Log{"enter:btn_Close", "up:btn_Close", "click:btn_Close", "exit:btn_Close"}));
  log.clear();
  can_click = true;
  Tap();
  EXPECT_EQ(log, (Log{"enter:btn_Close", "down:btn_Close", "up:btn_Close", "click:btn_Close", "exit:btn_Close"}));
}

TEST_F(UIEventListenerTest, GetReturnsTheListenerAlreadyThere) {
  // SetUp already made a listener on this node, so a second Get must find that one and add
  // nothing.
  EXPECT_EQ(UIEventListener::Get(button), button->GetComponent<UIEventListener>());
  EXPECT_EQ(button->GetComponents<UIEventListener>().size(), 1u);
  EXPECT_THROW(UIEventListener::Get(nullptr), ProgrammingError);
}

TEST_F(UIEventListenerTest, ACallbackMayReplaceItselfWhileItRuns) {
  UIEventListener* listener = UIEventListener::Get(button);
  // The function replaces the very member it was called from, so it has to stay alive until its
  // own call ends. The new one is first used on the second tap.
  listener->OnMouseDown = [this, listener](Node*) {
    log.push_back("first");
    listener->OnMouseDown = [this](Node*) { log.push_back("second"); };
  };
  Tap();
  Tap();
  // The other callbacks from SetUp still write to the log, so the two entries are counted instead
  // of comparing the whole log.
  EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 1);
}

TEST(UIEventListenerGate, TheGateBelongsToItsRuntime) {
  {
    // The inner runtime ends with its block and takes the closed gate with it; the next one has no
    // gate and allows presses.
    Runtime runtime;
    UIEventListener::SetPressGate([] { return false; });
    EXPECT_FALSE(UIEventListener::PressesAllowed());
  }
  Runtime runtime;
  EXPECT_TRUE(UIEventListener::PressesAllowed());
}

}  // namespace
}  // namespace platform
