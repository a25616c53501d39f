/*
 * Taps a button through the event system and checks its click listeners, its tint and how a signal
 * copes with listeners that throw or change the list. The fixture puts one tinted box at a fixed
 * point, and a tap is a press and a release sent there directly, so no frame has to run. The
 * signal is also tested by itself, without a runtime.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

constexpr Vec2 kCenter{360, 640};
constexpr int kTouch = 1;

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* node = testing::MakeBox("btn_Buy", nullptr, kCenter, {200, 80});
    graphic = node->GetComponent<Graphic>();
    graphic->color = {1, 0.5f, 0, 1};
    button = node->AddComponent<Button>();
    button->targetGraphic = graphic;
    button->onClick.AddListener([this] { ++clicks; });
  }
  void Tap() {
    events.PointerDown(kTouch, kCenter);
    events.PointerUp(kTouch, kCenter);
  }

  Runtime runtime;
  // Bound to the runtime declared just above; the event system belongs to it, so the order of
  // these two members matters.
  EventSystem& events = EventSystem::Current();
  Graphic* graphic = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, AClickCallsTheListenersWhileInteractable) {
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  button->SetEnabled(false);
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TheTintMultipliesTheOwnColourAndGivesItBack) {
  events.PointerDown(kTouch, kCenter);
  EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
  // Pressed multiplies each channel by 0.78: red 1 becomes 0.78 and green 0.5 becomes 0.39.
  EXPECT_FLOAT_EQ(graphic->color.r, 0.78f);
  EXPECT_FLOAT_EQ(graphic->color.g, 0.39f);
  events.PointerUp(kTouch, kCenter);
  EXPECT_EQ(graphic->color, (Color{1, 0.5f, 0, 1}));

  button->SetInteractable(false);
  EXPECT_FLOAT_EQ(graphic->color.a, 0.5f);
  button->SetInteractable(true);
  EXPECT_EQ(graphic->color, (Color{1, 0.5f, 0, 1}));

  // With no transition a press must leave the colour as it is.
  button->transition = Selectable::Transition::None;
  events.PointerDown(kTouch, kCenter);
  EXPECT_EQ(graphic->color, (Color{1, 0.5f, 0, 1}));
  events.PointerUp(kTouch, kCenter);
}

TEST_F(ButtonTest, AFailingListenerDoesNotStopTheOthers) {
  button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  int later = 0;
  const auto id = button->onClick.AddListener([&later] { ++later; });
  ::testing::internal::CaptureStderr();
  Tap();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 1);
  EXPECT_NE(errors.find("listener failed"), std::string::npos);
  button->onClick.RemoveListener(id);
  // This also removes the counting listener from SetUp, so clicks stays at 1 after the next tap.
  button->onClick.RemoveAllListeners();
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(later, 1);
}

TEST(SignalTest, ListenersChangedDuringACallTakeEffectAfterIt) {
  Signal<int> signal;
  std::vector<std::string> calls;
  Signal<int>::ListenerId second = 0;
  // The two changes count at different times: the removed listener is skipped in this same call,
  // while the added one is not called until a later one. What remains is the first and the added
  // listener, hence a count of 2.
  signal.AddListener([&](int value) {
    calls.push_back("first " + std::to_string(value));
    signal.RemoveListener(second);
    signal.AddListener([&](int later) { calls.push_back("added " + std::to_string(later)); });
  });
  second = signal.AddListener([&](int value) { calls.push_back("second " + std::to_string(value)); });
  signal.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));
  EXPECT_EQ(signal.ListenerCount(), 2u);
}

}  // namespace
}  // namespace platform
