/*
 * Drives a Slider through simulated pointer events and through its setters, then checks the value,
 * the change callback and where the fill and handle end up. MakeSlider builds the bar around
 * kCenter with 400 units of travel, so an offset d along the axis from the centre means (d + 200)
 * / 400 before any reversal. No frame is run, so a result has to be in place as soon as the call
 * that causes it returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_geometry.h"
#include "platform/ui/slider.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

constexpr Vec2 kCenter{360, 640};
constexpr int kTouch = 1;

// A 400 x 40 bar (200 x 400 when upright) with a fill area, a fill and a handle.
struct SliderParts {
  Slider* slider;
  Node* fill;
  Node* handle;
};

SliderParts MakeSlider(Slider::Direction direction) {
  const bool upright = direction == Slider::Direction::BottomToTop || direction == Slider::Direction::TopToBottom;
  // Upright bars swap the sides to 40 x 400, which keeps the travel at 400 units on either axis
  // and lets one formula serve all four directions.
  Node* bar = testing::MakeBox("LevelSlider", nullptr, kCenter, upright ? Vec2{40, 400} : Vec2{400, 40});
  Node* fill_area = Node::Create("Fill Area", bar);
  // Anchors at the parent's corners with a zero sizeDelta make the area exactly as large as the
  // bar, so the fill's anchors read directly as fractions of the bar.
  fill_area->rect.anchorMin = {0, 0};
  fill_area->rect.anchorMax = {1, 1};
  fill_area->rect.sizeDelta = {0, 0};
  Node* fill = Node::Create("Fill", fill_area);
  fill->rect.sizeDelta = {0, 0};
  Node* handle_area = Node::Create("Handle Slide Area", bar);
  handle_area->rect.anchorMin = {0, 0};
  handle_area->rect.anchorMax = {1, 1};
  handle_area->rect.sizeDelta = {0, 0};
  Node* handle = testing::MakeBox("Handle", handle_area, {0, 0}, {20, 20});
  auto* slider = bar->AddComponent<Slider>();
  slider->direction = direction;
  slider->fillRect = fill;
  slider->handleRect = handle;
  slider->SetValueWithoutNotify(0);
  return {slider, fill, handle};
}

TEST(SliderTest, APressAndADragSetTheValueFromThePointer) {
  struct Case {
    Slider::Direction direction;
    Vec2 press;  // from the bar's centre
    Vec2 drag_to;
    float pressed_value;
    float dragged_value;
  };
  // For -100, (-100 + 200) / 400 = 0.25, or 0.75 when reversed. The drags to -300 end beyond the
  // bar's half length of 200 and so check clamping to 0 or 1; the sideways 10 and 5 must not
  // count.
  const std::vector<Case> cases = {
      {Slider::Direction::LeftToRight, {-100, 0}, {150, 10}, 0.25f, 0.875f},
      {Slider::Direction::RightToLeft, {-100, 0}, {150, 10}, 0.75f, 0.125f},
      {Slider::Direction::BottomToTop, {0, 100}, {5, -300}, 0.75f, 0.0f},
      {Slider::Direction::TopToBottom, {0, 100}, {5, -300}, 0.25f, 1.0f},
  };
  for (const Case& test : cases) {
    Runtime runtime;
    EventSystem& events = EventSystem::Current();
    SliderParts parts = MakeSlider(test.direction);
    std::vector<float> seen;
    parts.slider->onValueChanged.AddListener([&seen](float value) { seen.push_back(value); });
    events.PointerDown(kTouch, kCenter + test.press);
    EXPECT_FLOAT_EQ(parts.slider->Value(), test.pressed_value) << static_cast<int>(test.direction);
    // A slider follows at once: no drag threshold.
    events.PointerMove(kTouch, kCenter + test.press + Vec2{1, 1});
    EXPECT_TRUE(events.IsDragging(kTouch));
    events.PointerMove(kTouch, kCenter + test.drag_to);
    events.PointerUp(kTouch, kCenter + test.drag_to);
    EXPECT_FLOAT_EQ(parts.slider->Value(), test.dragged_value) << static_cast<int>(test.direction);
    EXPECT_FLOAT_EQ(seen.back(), test.dragged_value);
    // The handle sits at the value.
    const Vec2 handle = parts.handle->WorldPosition() - kCenter;
    const bool upright =
        test.direction == Slider::Direction::BottomToTop || test.direction == Slider::Direction::TopToBottom;
    const bool reversed =
        test.direction == Slider::Direction::RightToLeft || test.direction == Slider::Direction::TopToBottom;
    // The position counts from the left or bottom end, so a reversed value is turned round first:
    // 0.125 gives 0.875, and -200 + 400 * 0.875 = 150, where the pointer was released.
    const float at = reversed ? 1 - test.dragged_value : test.dragged_value;
    EXPECT_NEAR(upright ? handle.y : handle.x, -200 + 400 * at, 1e-3) << static_cast<int>(test.direction);
  }
}

TEST(SliderTest, TheFillCoversThePartUpToTheValue) {
  Runtime runtime;
  SliderParts parts = MakeSlider(Slider::Direction::LeftToRight);
  parts.slider->SetValue(0.3f);
  EXPECT_EQ(parts.fill->rect.anchorMin, (Vec2{0, 0}));
  EXPECT_EQ(parts.fill->rect.anchorMax, (Vec2{0.3f, 1}));
  const LocalRect fill = BoundsIn(*parts.fill, *parts.slider->GetNode());
  EXPECT_NEAR(fill.min.x, -200, 1e-3);
  EXPECT_NEAR(fill.max.x, -200 + 120, 1e-3);

  SliderParts reversed = MakeSlider(Slider::Direction::RightToLeft);
  reversed.slider->SetValue(0.3f);
  EXPECT_EQ(reversed.fill->rect.anchorMin, (Vec2{0.7f, 0}));
  EXPECT_EQ(reversed.fill->rect.anchorMax, (Vec2{1, 1}));
}

TEST(SliderTest, PressingTheHandleDoesNotMakeItJump) {
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  SliderParts parts = MakeSlider(Slider::Direction::LeftToRight);
  parts.slider->SetValue(0.5f);
  // The handle is 20 wide and centred at 0 for the value 0.5, so 8 is still on it. That offset is
  // kept during the drag: a move to 48 shifts the handle by 40, and 40 / 400 adds 0.1.
  events.PointerDown(kTouch, kCenter + Vec2{8, 0});
  EXPECT_FLOAT_EQ(parts.slider->Value(), 0.5f);
  events.PointerMove(kTouch, kCenter + Vec2{48, 0});
  EXPECT_FLOAT_EQ(parts.slider->Value(), 0.6f);
}

TEST(SliderTest, ValuesAreClampedToTheRangeAndRoundedWhenWhole) {
  Runtime runtime;
  SliderParts parts = MakeSlider(Slider::Direction::LeftToRight);
  Slider& slider = *parts.slider;
  int calls = 0;
  slider.onValueChanged.AddListener([&calls](float) { ++calls; });
  slider.SetValue(1.7f);
  EXPECT_EQ(slider.Value(), 1.0f);
  slider.SetValue(1.0f);
  EXPECT_EQ(calls, 1) << "no call when the value stays";
  slider.minValue = 0;
  slider.maxValue = 10;
  slider.wholeNumbers = true;
  // 0.44 of the range 0 to 10 is 4.4, which rounds to 4; the normalized value is then read back
  // from the rounded one as 0.4.
  slider.SetNormalizedValue(0.44f);
  EXPECT_EQ(slider.Value(), 4.0f);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
  slider.SetValue(-3);
  EXPECT_EQ(slider.Value(), 0.0f);
}

TEST(SliderTest, ASliderThatIsNotInteractableKeepsItsValue) {
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  SliderParts parts = MakeSlider(Slider::Direction::LeftToRight);
  parts.slider->SetInteractable(false);
  // On an interactable slider this press would give 0.75 and the move 0.875.
  events.PointerDown(kTouch, kCenter + Vec2{100, 0});
  events.PointerMove(kTouch, kCenter + Vec2{150, 0});
  events.PointerUp(kTouch, kCenter + Vec2{150, 0});
  EXPECT_EQ(parts.slider->Value(), 0.0f);
}

}  // namespace
}  // namespace platform
