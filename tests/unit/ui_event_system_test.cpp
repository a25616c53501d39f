/*
 * Checks which element a touch reaches and which events follow from it. Hit tests build a small
 * scene for each case and ask for the topmost element at one point; a separate test fixes the draw
 * order. The fixture tests send presses, moves and releases to the event system by hand and
 * compare the log written by recording components, where the order of entries matters as much as
 * their presence. The last tests cover keyboard selection and the event system's life within its
 * runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/draw_order.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/selection_events.h"
#include "platform/ui/touch_filter.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

using testing::MakeBox;
using testing::PointerRecorder;
using testing::PressRecorder;
using testing::RecordAlso;
using Log = std::vector<std::string>;

constexpr Vec2 kMiddle{360, 640};

// Refuses touches in the left half of its element.
class LeftHalfFilter final : public Component, public ITouchFilter {
 public:
  // Compares with the node's own position, so a touch exactly on the middle line is accepted.
  bool IsTouchValid(Vec2 world_position) override { return world_position.x >= GetNode()->WorldPosition().x; }
};

std::string NameOf(Node* node) { return node ? node->name : "(nothing)"; }

TEST(EventSystemHitTest, TheTopmostTouchableElementWins) {
  struct Case {
    const char* what;
    // Called only after the case has its runtime, since the nodes are made in it.
    std::function<void()> build;
    Vec2 point;
    std::string hit;
  };
  const std::vector<Case> cases = {
      {"a later sibling lies over an earlier one",
       [] {
         // Both boxes have the same place and size, so only their order decides which one is hit.
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Above", nullptr, kMiddle, {200, 200});
       },
       kMiddle, "Above"},
      {"a child lies over its parent",
       [] {
         MakeBox("Child", MakeBox("Parent", nullptr, kMiddle, {400, 400}), {0, 0}, {50, 50});
       },
       kMiddle, "Child"},
      {"outside the child the parent is hit",
       [] {
         // The point is 100 to the right: past the child, which reaches 25, but within the parent,
         // which reaches 200.
         MakeBox("Child", MakeBox("Parent", nullptr, kMiddle, {400, 400}), {0, 0}, {50, 50});
       },
       kMiddle + Vec2{100, 0}, "Parent"},
      {"a disabled graphic lets the touch through",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Above", nullptr, kMiddle, {200, 200})->GetComponent<Graphic>()->SetEnabled(false);
       },
       kMiddle, "Below"},
      {"a graphic that is no raycast target lets the touch through",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Above", nullptr, kMiddle, {200, 200})->GetComponent<Graphic>()->raycast_target = false;
       },
       kMiddle, "Below"},
      {"a hidden element and its children get nothing",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         Node* hidden = MakeBox("Hidden", nullptr, kMiddle, {200, 200});
         // Stays active itself; it must be left out because its parent is hidden.
         MakeBox("Inside", hidden, {0, 0}, {50, 50});
         hidden->SetActive(false);
       },
       kMiddle, "Below"},
      {"an element not on show and its children get nothing, though active",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         Node* behind = MakeBox("Behind", nullptr, kMiddle, {200, 200});
         MakeBox("Inside", behind, {0, 0}, {50, 50});
         // Being shown is separate from being active, so the hit test has to look at both.
         behind->SetShown(false);
       },
       kMiddle, "Below"},
      {"a touch filter passes a refused touch to what lies below",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Mask", nullptr, kMiddle, {200, 200})->AddComponent<LeftHalfFilter>();
       },
       kMiddle - Vec2{50, 0}, "Below"},
      {"a touch filter keeps the touches it accepts",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Mask", nullptr, kMiddle, {200, 200})->AddComponent<LeftHalfFilter>();
       },
       kMiddle + Vec2{50, 0}, "Mask"},
      {"a filter on an ancestor refuses for its children too",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         // The layer has no graphic and cannot be hit itself, so the filter shows its effect only
         // through the child, which covers the tested point.
         Node* layer = Node::Create("Layer");
         layer->SetLocalPosition(kMiddle);
         layer->AddComponent<LeftHalfFilter>();
         MakeBox("Inside", layer, {0, 0}, {200, 200});
       },
       kMiddle - Vec2{50, 0}, "Below"},
      {"a rect mask clips its children",
       [] {
         MakeBox("Below", nullptr, kMiddle, {600, 600});
         Node* viewport = MakeBox("Viewport", nullptr, kMiddle, {100, 100});
         // Keeps the viewport out of the answer, so that only the item or the box below can be
         // hit.
         viewport->GetComponent<Graphic>()->raycast_target = false;
         viewport->AddComponent<RectMask>();
         // The item reaches 250 from the middle but the mask only 50, so a touch at 150 lies on
         // the item and is still clipped.
         MakeBox("Item", viewport, {0, 0}, {500, 500});
       },
       kMiddle + Vec2{150, 0}, "Below"},
      {"inside the mask its children are hit",
       [] {
         MakeBox("Below", nullptr, kMiddle, {600, 600});
         Node* viewport = MakeBox("Viewport", nullptr, kMiddle, {100, 100});
         viewport->GetComponent<Graphic>()->raycast_target = false;
         viewport->AddComponent<RectMask>();
         // At 40 the touch is within the 50 the mask leaves open.
         MakeBox("Item", viewport, {0, 0}, {500, 500});
       },
       kMiddle + Vec2{40, 0}, "Item"},
      {"an element scaled to nothing covers nothing",
       [] {
         MakeBox("Below", nullptr, kMiddle, {200, 200});
         MakeBox("Shrunk", nullptr, kMiddle, {200, 200})->rect.localScale = {0, 0};
       },
       kMiddle, "Below"},
      {"a rotated element is hit inside its turned rect only",
       [] {
         MakeBox("Below", nullptr, kMiddle, {600, 600});
         Node* bar = MakeBox("Bar", nullptr, kMiddle, {300, 20});
         // Turned by 90 degrees the bar reaches 150 up and down, so a point 120 away hits it;
         // unturned it would reach only 10.
         bar->rect.localRotation = 90;
       },
       kMiddle + Vec2{0, 120}, "Bar"},
      {"objects kept across screens lie over the screen",
       [] {
         // Made before the screen, so by order of creation alone it would lie underneath.
         Node* popup = MakeBox("Popup", nullptr, kMiddle, {200, 200});
         Runtime::Current().Scenes().MarkSurvivor(popup);
         MakeBox("Screen", nullptr, kMiddle, {200, 200});
       },
       kMiddle, "Popup"},
      {"nothing touchable there",
       [] {
         MakeBox("Far", nullptr, {100, 100}, {50, 50});
       },
       kMiddle, "(nothing)"},
  };
  for (const Case& test : cases) {
    // A new runtime for each case keeps the elements of one case out of the next.
    Runtime runtime;
    test.build();
    EXPECT_EQ(NameOf(EventSystem::Current().Raycast(test.point)), test.hit) << test.what;
  }
}

TEST(DrawOrderTest, ScreenFirstThenKeptObjectsParentsBeforeChildren) {
  Runtime runtime;
  Node* kept = Node::Create("Tips");
  Node::Create("Tip", kept);
  runtime.Scenes().MarkSurvivor(kept);
  Node* canvas = Node::Create("Canvas");
  Node::Create("Hidden", canvas)->SetActive(false);
  Node* panel = Node::Create("Panel", canvas);
  Node::Create("Button", panel);
  // The inner node is made first, so "Closed" is the parent and "Skipped" its child.
  Node::Create("Skipped", Node::Create("Closed", canvas));
  Log order;
  VisitInDrawOrder(runtime.Scenes(), [&order](Node& node) {
    order.push_back(node.name);
    // Returning false leaves out the children of a node but not the node, which is why "Closed" is
    // in the result and "Skipped" is not. The inactive "Hidden" is not visited at all.
    return node.name != "Closed";
  });
  EXPECT_EQ(order, (Log{"Canvas", "Panel", "Button", "Closed", "Tips", "Tip"}));
}

class EventSystemTest : public ::testing::Test {
 protected:
  static constexpr int kTouch = 1;

  // Hover, potential drag and drag movement are logged only when asked for, which keeps the
  // expected logs of the other tests short.
  PointerRecorder* Record(Node* node, RecordAlso also = {}) { return node->AddComponent<PointerRecorder>(log, also); }
  void Tap(Vec2 at) {
    events.PointerDown(kTouch, at);
    events.PointerUp(kTouch, at);
  }

  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  Log log;
};

TEST_F(EventSystemTest, PressAndReleaseOverTheSameElementClicksIt) {
  Node* button = MakeBox("Button", nullptr, kMiddle, {200, 100});
  Record(button);
  // The label covers the point but handles nothing, so the events go up to the button.
  MakeBox("Label", button, {0, 0}, {100, 50});
  Tap(kMiddle);
  EXPECT_EQ(log, (Log{"Button.down", "Button.up", "Button.click"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedElementDoesNotClick) {
  MakeBox("A", nullptr, {200, 640}, {100, 100})->AddComponent<PressRecorder>(log);
  MakeBox("B", nullptr, {500, 640}, {100, 100})->AddComponent<PressRecorder>(log);
  events.PointerDown(kTouch, {200, 640});
  // The release goes to the element that was pressed, not to the one under the pointer, and B
  // hears nothing.
  events.PointerUp(kTouch, {500, 640});
  EXPECT_EQ(log, (Log{"A.down", "A.up"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowTheElementUnderTheMouse) {
  Node* panel = MakeBox("Panel", nullptr, kMiddle, {400, 400});
  Record(panel, {.hover = true});
  Record(MakeBox("Left", panel, {-100, 0}, {100, 100}), {.hover = true});
  Record(MakeBox("Right", panel, {100, 0}, {100, 100}), {.hover = true});
  constexpr int kMouse = EventSystem::kMousePointer;
  // Left spans 210 to 310 across and Right 410 to 510, both inside Panel. Entering Left enters
  // Panel too, inner element first; going on to Right or to the gap between them does not leave
  // Panel, and only the point at 10, 10 does.
  events.PointerMove(kMouse, kMiddle + Vec2{-100, 0});
  events.PointerMove(kMouse, kMiddle + Vec2{100, 0});
  events.PointerMove(kMouse, kMiddle);
  events.PointerMove(kMouse, {10, 10});
  EXPECT_EQ(log, (Log{"Left.enter", "Panel.enter", "Left.exit", "Right.enter", "Right.exit", "Panel.exit"}));
}

TEST_F(EventSystemTest, ATouchEntersOnPressAndExitsOnRelease) {
  Record(MakeBox("Button", nullptr, kMiddle, {200, 100}), {.hover = true});
  Tap(kMiddle);
  EXPECT_EQ(log, (Log{"Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"}));
}

TEST_F(EventSystemTest, ADragBeginsOnlyPastTheThreshold) {
  Record(MakeBox("Unit", nullptr, kMiddle, {200, 200}), {.potential = true});
  events.PointerDown(kTouch, kMiddle);
  events.PointerMove(kTouch, kMiddle + Vec2{6, 0});
  // The distance is measured in a straight line from the press: 6 and 7.9 give about 9.9, still
  // under the threshold, while 6 and 8.1 give about 10.1 and start the drag.
  events.PointerMove(kTouch, kMiddle + Vec2{6, 7.9f});
  EXPECT_FALSE(events.IsDragging(kTouch));
  EXPECT_EQ(log, (Log{"Unit.down", "Unit.potential-drag"}));
  events.PointerMove(kTouch, kMiddle + Vec2{6, 8.1f});
  EXPECT_TRUE(events.IsDragging(kTouch));
  EXPECT_EQ(log.back(), "Unit.begin-drag");
}

TEST_F(EventSystemTest, ADragEndsWithADropOnTheElementUnderThePointerAndNoClick) {
  Node* unit = MakeBox("Unit", nullptr, {200, 640}, {100, 100});
  Record(unit);
  Node* slot = MakeBox("Slot", nullptr, {500, 640}, {100, 100});
  Record(slot);
  MakeBox("Icon", slot, {0, 0}, {50, 50});
  events.PointerDown(kTouch, {200, 640});
  // A move of 150 is well past the threshold, so the drag begins here, before the release.
  events.PointerMove(kTouch, {350, 640});
  // The pointer is over the icon, which takes no drops, so the drop goes to the slot around it.
  // The dragged element hears the end of the drag last.
  events.PointerUp(kTouch, {500, 640});
  EXPECT_EQ(log, (Log{"Unit.down", "Unit.begin-drag", "Unit.up", "Slot.drop:Unit", "Unit.end-drag"}));

  log.clear();
  // Dragged away and back: still no click once a drag ran.
  events.PointerDown(kTouch, {200, 640});
  events.PointerMove(kTouch, {260, 640});
  // The release is over the unit itself, so it receives its own drop, but the drag that ran rules
  // out the click.
  events.PointerUp(kTouch, {200, 640});
  EXPECT_EQ(log, (Log{"Unit.down", "Unit.begin-drag", "Unit.up", "Unit.drop:Unit", "Unit.end-drag"}));
}

TEST_F(EventSystemTest, APressTurningIntoADragOfTheEnclosingElementReleasesThePress) {
  Node* list = MakeBox("List", nullptr, kMiddle, {400, 600});
  Record(list, {.moves = true});
  // The list drags; the button inside it only presses and clicks.
  Node* button = MakeBox("Button", list, {0, 0}, {200, 100});
  button->AddComponent<PressRecorder>(log);
  events.PointerDown(kTouch, kMiddle);
  // The button cannot drag, so the enclosing list takes the drag over. The button gets its release
  // at that moment, before the list's first drag event, and the later release brings it no click.
  events.PointerMove(kTouch, kMiddle + Vec2{0, 30});
  events.PointerUp(kTouch, kMiddle + Vec2{0, 30});
  EXPECT_EQ(log, (Log{"Button.down", "List.begin-drag", "Button.up", "List.drag", "List.drop:List", "List.end-drag"}));
}

TEST_F(EventSystemTest, HandlersThatHideTheirElementDoNotBreakTheRelease) {
  Node* button = MakeBox("Button", nullptr, kMiddle, {200, 100});
  Record(button);
  class HideOnDown final : public Component, public IPointerDownHandler {
   public:
    void OnPointerDown(PointerEventData&) override { GetNode()->SetActive(false); }
  };
  button->AddComponent<HideOnDown>();
  // The element disappears during the press, so it gets no release and no click, yet the pointer
  // must not stay marked as pressed.
  Tap(kMiddle);
  EXPECT_EQ(log, (Log{"Button.down"}));
  EXPECT_FALSE(events.IsPointerPressed(kTouch));
}

TEST_F(EventSystemTest, CancellingEndsTheDragWithoutDropOrClick) {
  Record(MakeBox("Unit", nullptr, kMiddle, {200, 200}));
  events.PointerDown(kTouch, kMiddle);
  events.PointerMove(kTouch, kMiddle + Vec2{50, 0});
  events.CancelAllPointers();
  // Cancelling already sent the release and the end of the drag, so the real release finds no
  // press and adds nothing to the log.
  events.PointerUp(kTouch, kMiddle + Vec2{50, 0});
  EXPECT_EQ(log, (Log{"Unit.down", "Unit.begin-drag", "Unit.up", "Unit.end-drag"}));
}

// Takes the keyboard when clicked and records what it is sent.
class KeyboardProbe final : public Component,
                            public IPointerClickHandler,
                            public ISelectHandler,
                            public IDeselectHandler,
                            public ITextInputHandler {
 public:
  // The log is held by reference and must outlive the component.
  explicit KeyboardProbe(Log& log) : log_(log) {}
  // Selection comes with the click and not with the press, so text sent before a full tap does not
  // reach this element.
  void OnPointerClick(PointerEventData&) override { EventSystem::Current().SetSelected(GetNode()); }
  void OnSelect() override { log_.push_back("select"); }
  void OnDeselect() override { log_.push_back("deselect"); }
  void OnTextInput(const std::string& utf8) override { log_.push_back("text:" + utf8); }
  void OnKeyDown(InputSink::Key) override { log_.push_back("key"); }

 private:
  Log& log_;
};

TEST_F(EventSystemTest, TypedTextGoesToTheSelectedElementUntilAPressElsewhere) {
  MakeBox("Field", nullptr, kMiddle, {300, 80})->AddComponent<KeyboardProbe>(log);
  // Has no keyboard handlers; pressing it is still enough to take the selection away from the
  // field.
  MakeBox("Elsewhere", nullptr, {360, 200}, {300, 80});
  // Nothing is selected yet, so this text is dropped and not kept for later.
  events.TextInput("lost");
  EXPECT_FALSE(events.WantsTextInput());
  Tap(kMiddle);
  EXPECT_TRUE(events.WantsTextInput());
  events.TextInput("你好");
  events.KeyDown(InputSink::Key::Backspace);
  Tap(kMiddle);  // pressing the selected element keeps it selected
  Tap({360, 200});
  events.TextInput("after");
  // There is one "select" although the field was tapped twice, and neither "lost" nor "after"
  // arrived.
  EXPECT_EQ(log, (Log{"select", "text:你好", "key", "deselect"}));
  EXPECT_EQ(events.Selected(), nullptr);
}

TEST(EventSystemLifetime, EachRuntimeHasItsOwn) {
  EventSystem* first = nullptr;
  {
    Runtime runtime;
    // Find only looks and returns null; Current makes the event system on first use.
    EXPECT_EQ(EventSystem::Find(), nullptr);
    first = &EventSystem::Current();
    EXPECT_EQ(EventSystem::Find(), first);
    // Changed only in this runtime's event system: the next runtime must start without one and
    // then get the default threshold.
    first->drag_threshold = 3;
  }
  Runtime runtime;
  EXPECT_EQ(EventSystem::Find(), nullptr);
  EXPECT_EQ(EventSystem::Current().drag_threshold, EventSystem::kDefaultDragThreshold);
}

}  // namespace
}  // namespace platform
