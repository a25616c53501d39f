/*
 * Feeds pointer events and fixed frames of a sixtieth of a second to a ScrollView and checks how
 * its content follows, glides, springs back, stops at its edges and reports its position. The
 * views are 400 x 400 with the content hung from the top edge, so the content's y is 200 at rest
 * and grows as the list scrolls down. Its upper bound is 200 plus the hidden height, the figure
 * many of the expected values are built on. The last part nests a list in a pager, where the list
 * decides as a drag begins which of the two receives it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

constexpr Vec2 kCenter{360, 640};
constexpr int kTouch = 1;
constexpr double kFrame = 1.0 / 60.0;

// A 400 x 400 view at the middle of the layout with its content pinned to
// the top edge (content pivot at its top centre).
ScrollView* MakeView(Node* parent, const char* name, Vec2 center, Vec2 content_size) {
  // The content's pivot is its top centre, so at rest it lies on the view's top edge, half of 400
  // above the view's centre. That is where the 200 in the tests comes from.
  Node* view = testing::MakeBox(name, parent, center, {400, 400});
  Node* content = Node::Create("Content", view);
  content->rect.anchorMin = {0.5f, 1};
  content->rect.anchorMax = {0.5f, 1};
  content->rect.pivot = {0.5f, 1};
  content->rect.sizeDelta = content_size;
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->content = content;
  return scroll;
}

class ScrollViewTest : public ::testing::Test {
 protected:
  // Time moves only through these calls, so inertia and spring effects are repeatable.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
  }
  // Press, move by `step` every frame for `steps` frames, release.
  void Fling(Vec2 from, Vec2 step, int steps) {
    events.PointerDown(kTouch, from);
    // A frame passes between the pointer events, as it would for a real finger, so the movement is
    // spread over time and gives the view a speed. No frame follows the release; the caller
    // decides how many to run.
    Frames(1);
    Vec2 at = from;
    for (int i = 0; i < steps; ++i) {
      at = at + step;
      events.PointerMove(kTouch, at);
      Frames(1);
    }
    events.PointerUp(kTouch, at);
  }
  float ContentY(ScrollView* scroll) const { return scroll->ContentPosition().y; }

  // Must stay above events: members are initialised in order of declaration, and Current() is
  // called once the runtime exists.
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
};

TEST_F(ScrollViewTest, TheContentFollowsTheDragFromWhereTheDragBegan) {
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 1200});
  scroll->inertia = false;
  scroll->horizontal = false;
  Frames(1);
  EXPECT_FLOAT_EQ(ContentY(scroll), 200);
  events.PointerDown(kTouch, kCenter);
  events.PointerMove(kTouch, kCenter + Vec2{0, 10});  // the drag begins here
  // Counted from the move that began the drag, the finger has risen by 110 - 10 = 100, so the
  // content goes from 200 to 300. No frame is run in between; the drag event moves the content
  // directly.
  events.PointerMove(kTouch, kCenter + Vec2{30, 110});
  EXPECT_NEAR(ContentY(scroll), 300, 1e-3);
  EXPECT_EQ(scroll->ContentPosition().x, 0) << "it does not scroll sideways";
  events.PointerUp(kTouch, kCenter + Vec2{0, 110});
  Frames(10);
  EXPECT_NEAR(ContentY(scroll), 300, 1e-3) << "no inertia: it stays";
}

TEST_F(ScrollViewTest, AFlungListGlidesOnSlowsDownAndStops) {
  // The hidden part is 6000 - 400 = 5600, long enough for the glide to die down by itself before
  // it meets the lower end.
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 6000});
  scroll->horizontal = false;
  Frames(1);
  Fling(kCenter, {0, 30}, 6);
  const float released = ContentY(scroll);
  EXPECT_GT(scroll->Velocity().y, 500);
  Frames(1);
  const float one_frame_later = ContentY(scroll);
  EXPECT_GT(one_frame_later, released);
  Frames(10);
  EXPECT_GT(ContentY(scroll) - one_frame_later, 0);
  // At a steady speed ten frames would cover ten times the first frame's distance; covering less
  // shows that the speed falls.
  EXPECT_LT(ContentY(scroll) - one_frame_later, 10 * (one_frame_later - released)) << "it slows down";
  Frames(6 * 60);
  // The comparison is exact, so the speed must end at zero and not merely become very small; the
  // next 60 frames confirm that the content is at rest.
  EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
  const float stopped = ContentY(scroll);
  Frames(60);
  EXPECT_EQ(ContentY(scroll), stopped);
  EXPECT_GT(stopped, released + 100);
}

TEST_F(ScrollViewTest, PulledPastTheEdgeAnElasticListSpringsBack) {
  // The movement type is left at its default, which lets the content pass the edge and come back.
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 1200});
  Frames(1);
  events.PointerDown(kTouch, kCenter);
  events.PointerMove(kTouch, kCenter + Vec2{0, -10});
  events.PointerMove(kTouch, kCenter + Vec2{0, -210});
  // The list is already at its top, so pulling down leads past the edge. The finger goes on for
  // 200 after the drag has begun, while the content follows by less than 150.
  const float pulled = 200 - ContentY(scroll);
  EXPECT_GT(pulled, 0);
  EXPECT_LT(pulled, 150) << "the content lags behind a finger pulling past the edge";
  events.PointerUp(kTouch, kCenter + Vec2{0, -210});
  Frames(90);
  EXPECT_NEAR(ContentY(scroll), 200, 0.01);
  EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, AClampedListNeverPassesItsEdges) {
  // Only 600 - 400 = 200 is hidden, so the content's y may run from 200 to 400.
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 600});
  scroll->movementType = ScrollView::MovementType::Clamped;
  Frames(1);
  Fling(kCenter, {0, -40}, 5);
  EXPECT_FLOAT_EQ(ContentY(scroll), 200);
  // The finger travels 360 upwards, well beyond the 200 available, and is still moving fast when
  // it lets go.
  Fling(kCenter, {0, 60}, 6);
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // Keeps the highest value of all 120 frames, since an overshoot that is corrected later would
    // not show in the final position.
    highest = std::max(highest, ContentY(scroll));
  }
  EXPECT_NEAR(highest, 400, 1e-3);
  EXPECT_NEAR(ContentY(scroll), 400, 1e-3);
  EXPECT_EQ(scroll->Velocity(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, TheNormalisedPositionRunsOverTheHiddenPart) {
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 1200});
  std::vector<Vec2> reported;
  scroll->onValueChanged.AddListener([&reported](Vec2 position) { reported.push_back(position); });
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  scroll->SetVerticalNormalizedPosition(0);
  // 1 is the top and 0 the bottom. With 1200 - 400 = 800 hidden, 0 gives 200 + 800 = 1000, and
  // 0.25 gives 200 + 0.75 * 800 = 800.
  EXPECT_NEAR(ContentY(scroll), 1000, 1e-3);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(ContentY(scroll), 800, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-5);
  Frames(1);
  // Two changes before one frame lead to a single report carrying the latest value, and the first
  // frame, before any change, reports nothing.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NEAR(reported[0].y, 0.25f, 1e-5);
}

TEST_F(ScrollViewTest, TheViewportClipsTouchesOnTheContent) {
  ScrollView* scroll = MakeView(nullptr, "List", kCenter, {400, 1200});
  Node* below_view = testing::MakeBox("Item", scroll->content.Get(), {0, -500}, {300, 100});
  // The test never adds a mask, so the scroll view must have brought its own.
  EXPECT_NE(scroll->GetNode()->GetComponent<RectMask>(), nullptr);
  const Vec2 item = below_view->WorldPosition();
  EXPECT_FALSE(scroll->GetNode()->ContainsWorldPoint(item));
  EXPECT_NE(events.Raycast(item), below_view);
  scroll->SetVerticalNormalizedPosition(0);
  // Scrolling to the bottom lifts the content by 800 and the item with it into the view, so its
  // position is read anew instead of reusing the old one.
  EXPECT_EQ(events.Raycast(below_view->WorldPosition()), below_view);
}

// A list inside a pager, handing drags across it to the pager, the way a
// nested scroll view of the game does.
class NestedScrollView final : public ScrollView {
 public:
  // At the press the direction is still unknown, so both the ancestors and this view prepare for a
  // possible drag.
  void OnInitializePotentialDrag(PointerEventData& event) override {
    ExecuteOnAncestors(GetNode(), event, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    ScrollView::OnInitializePotentialDrag(event);
  }
  void OnBeginDrag(PointerEventData& event) override {
    const Vec2 moved = event.position - event.press_position;
    const bool sideways = std::fabs(moved.x) > std::fabs(moved.y);
    // Hands the drag over when it runs mainly along an axis this view does not scroll. With
    // horizontal off, a movement of (-30, 5) goes to the parent and (5, 30) stays here. Equal
    // amounts count as upright, and a view with both axes on keeps every drag.
    route_to_parent = (!horizontal && sideways) || (!vertical && !sideways);
    if (route_to_parent) {
      ExecuteOnAncestors(GetNode(), event, &IBeginDragHandler::OnBeginDrag);
    } else {
      ScrollView::OnBeginDrag(event);
    }
  }
  void OnDrag(PointerEventData& event) override {
    // Uses the choice made when the drag began, so a gesture that changes direction halfway stays
    // with the receiver that got its beginning.
    if (route_to_parent) {
      ExecuteOnAncestors(GetNode(), event, &IDragHandler::OnDrag);
    } else {
      ScrollView::OnDrag(event);
    }
  }
  void OnEndDrag(PointerEventData& event) override {
    if (route_to_parent) {
      ExecuteOnAncestors(GetNode(), event, &IEndDragHandler::OnEndDrag);
    } else {
      ScrollView::OnEndDrag(event);
    }
    // Cleared only after the end has been delivered, because the branch above still needs the flag
    // to reach the right receiver.
    route_to_parent = false;
  }
  bool route_to_parent = false;
};

TEST_F(ScrollViewTest, ANestedListHandsSidewaysDragsToThePagerAroundIt) {
  // The page is 1200 wide in a 400 wide view, so the 120 the test moves it stays well short of an
  // edge, where the elastic pull would spoil the figures.
  ScrollView* pager = MakeView(nullptr, "Pager", kCenter, {1200, 400});
  pager->vertical = false;
  pager->inertia = false;
  Node* page = pager->content.Get();
  Node* list_node = testing::MakeBox("List", page, {0, 0}, {400, 400});
  Node* list_content = Node::Create("Content", list_node);
  list_content->rect.anchorMin = list_content->rect.anchorMax = list_content->rect.pivot = {0.5f, 1};
  list_content->rect.sizeDelta = {400, 1200};
  auto* list = list_node->AddComponent<NestedScrollView>();
  list->content = list_content;
  list->horizontal = false;
  // Without inertia neither view glides on after the release, so the distances can be checked
  // exactly.
  list->inertia = false;
  Frames(1);
  const Vec2 pager_start = pager->ContentPosition();
  const float list_start = list->ContentPosition().y;

  // The first step starts the drag; the four after it move.
  Fling(kCenter, {-30, 5}, 5);
  Frames(1);
  EXPECT_NEAR(pager->ContentPosition().x, pager_start.x - 120, 1e-3) << "a mostly sideways drag moves the pager";
  EXPECT_NEAR(list->ContentPosition().y, list_start, 1e-3);
  EXPECT_FALSE(list->route_to_parent);

  const float pager_x = pager->ContentPosition().x;
  // The pager has carried the list sideways, so the press starts from the list's present position
  // instead of kCenter.
  Fling(list_node->WorldPosition(), {5, 30}, 5);
  Frames(1);
  EXPECT_NEAR(list->ContentPosition().y, list_start + 120, 1e-3) << "a mostly upright drag scrolls the list";
  EXPECT_NEAR(pager->ContentPosition().x, pager_x, 1e-3);
}

}  // namespace
}  // namespace platform
