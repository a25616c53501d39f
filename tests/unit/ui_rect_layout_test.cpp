/*
 * Checks how a node's anchors, pivot, offset, size delta, rotation and scale turn into a world
 * position and size, and back. A table of small node trees with results worked out by hand feeds
 * two tests: one compares the computed layout, the other moves each node about and expects to
 * recover its anchored position. Two further tests cover reparenting with a kept world position
 * and the corners of a turned rect. The expected numbers rest on a layout of 720 x 1280 with its
 * origin at the bottom left and y pointing up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_geometry.h"

namespace platform {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
}

// The tree is stored as a function, not as a finished node, because the tests create a new Runtime
// for each case and must build the tree inside it.
struct LayoutCase {
  std::string what;
  // Builds the tree and returns the node under test.
  std::function<Node*()> build;
  Vec2 world;  // where its pivot is
  Vec2 size;
};

// Rotation is in degrees, counterclockwise. The anchors are fractions of the parent's rect, or of
// the layout when there is no parent.
Node* Make(const char* name, Node* parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 pivot, Vec2 anchored, Vec2 size_delta,
           float rotation = 0, Vec2 scale = {1, 1}) {
  Node* node = Node::Create(name, parent);
  node->rect.anchorMin = anchor_min;
  node->rect.anchorMax = anchor_max;
  node->rect.pivot = pivot;
  node->rect.anchoredPosition = anchored;
  node->rect.sizeDelta = size_delta;
  node->rect.localRotation = rotation;
  node->rect.localScale = scale;
  return node;
}

const Vec2 kMid{0.5f, 0.5f};

std::vector<LayoutCase> Cases() {
  return {
      {"top level, anchored at the layout's centre",
       [] {
         // Both anchors coincide, so the size is the size delta itself; the pivot is at (360, 640)
         // + (10, 20).
         return Make("A", nullptr, kMid, kMid, kMid, {10, 20}, {100, 50});
       },
       {370, 660},
       {100, 50}},
      {"top level, anchored at the bottom left corner",
       [] {
         return Make("A", nullptr, {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50});
       },
       {5, 5},
       {100, 50}},
      {"stretched over the layout with margins",
       [] {
         // With stretched anchors the size delta is added to the anchored span: 720 - 20 = 700 and
         // 1280 - 40 = 1240.
         return Make("A", nullptr, {0, 0}, {1, 1}, kMid, {0, 0}, {-20, -40});
       },
       {360, 640},
       {700, 1240}},
      {"in the top right corner of a stretched parent",
       [] {
         // The parent is 700 x 1240 around (360, 640), so its top right corner is (710, 1260); the
         // offset of -10 each way gives (700, 1250).
         Node* parent = Make("P", nullptr, {0, 0}, {1, 1}, kMid, {0, 0}, {-20, -40});
         return Make("A", parent, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
       },
       {700, 1250},
       {50, 50}},
      {"stretched across the top of a parent",
       [] {
         // The parent's top edge is at 640 + 150 = 790, less 5 is 785. Only the width stretches,
         // to 400 - 20 = 380.
         Node* parent = Make("P", nullptr, kMid, kMid, kMid, {0, 0}, {400, 300});
         return Make("A", parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-20, 40});
       },
       {360, 785},
       {380, 40}},
      {"at the right edge of a parent turned a quarter",
       [] {
         // In the parent's own axes the node is at (100 + 10, 0); the quarter turn makes that (0,
         // 110), hence y = 750.
         Node* parent = Make("P", nullptr, kMid, kMid, kMid, {0, 0}, {200, 100}, 90);
         return Make("A", parent, {1, 0.5f}, {1, 0.5f}, kMid, {10, 0}, {20, 20});
       },
       {360, 750},
       {20, 20}},
      {"inside a parent scaled unevenly",
       [] {
         // The parent's scale acts on the offset, (10 * 2, 40 * 0.5) = (20, 20), but Size() stays
         // unscaled at 30 x 30.
         Node* parent = Make("P", nullptr, {0, 0}, {0, 0}, kMid, {100, 100}, {100, 100}, 0, {2, 0.5f});
         return Make("A", parent, kMid, kMid, kMid, {10, 40}, {30, 30});
       },
       {120, 120},
       {30, 30}},
      {"in a parent pivoted at its corner",
       [] {
         // Anchors refer to the parent's rect, not its pivot: the middle is (100, 50) away from
         // the corner at (50, 60).
         Node* parent = Make("P", nullptr, {0, 0}, {0, 0}, {0, 0}, {50, 60}, {200, 100});
         return Make("A", parent, kMid, kMid, kMid, {0, 0}, {10, 10});
       },
       {150, 110},
       {10, 10}},
      {"two turned levels",
       [] {
         // The half turn sends (-100, 0) to (100, 0), so the parent is at (460, 640). The turns
         // add up to 270 degrees, which sends (0, 50) to (50, 0).
         Node* grand = Make("G", nullptr, kMid, kMid, kMid, {0, 0}, {500, 500}, 180);
         Node* parent = Make("P", grand, kMid, kMid, kMid, {-100, 0}, {100, 100}, 90);
         return Make("A", parent, kMid, kMid, kMid, {0, 50}, {10, 10});
       },
       {510, 640},
       {10, 10}},
  };
}

TEST(RectLayoutTest, WorldPositionsAndSizesFollowAnchorsPivotsAndParents) {
  for (const LayoutCase& test : Cases()) {
    Runtime runtime;
    Node* node = test.build();
    ExpectNear(node->WorldPosition(), test.world, test.what);
    ExpectNear(node->Size(), test.size, test.what);
  }
}

TEST(RectLayoutTest, WorldAndAnchoredPositionsRoundTrip) {
  const std::vector<Vec2> targets = {{0, 0}, {123.5f, -40}, {700, 1300}};
  for (const LayoutCase& test : Cases()) {
    Runtime runtime;
    Node* node = test.build();
    const Vec2 anchored = node->rect.anchoredPosition;
    node->SetWorldPosition(node->WorldPosition());
    ExpectNear(node->rect.anchoredPosition, anchored, test.what + ": unchanged by setting where it is");
    for (const Vec2 target : targets) {
      node->SetWorldPosition(target);
      ExpectNear(node->WorldPosition(), target, test.what);
      // Moves the node through its local position as well, so the next world target starts from a
      // different place.
      node->SetLocalPosition({7, -3});
      ExpectNear(node->LocalPosition(), {7, -3}, test.what);
    }
    // After all the moves the original world position must give back the original anchored
    // position, so nothing may have drifted or touched the anchors.
    node->SetWorldPosition(test.world);
    ExpectNear(node->rect.anchoredPosition, anchored, test.what + ": back where it began");
  }
}

TEST(RectLayoutTest, MovingUnderATurnedParentCanKeepTheWorldPosition) {
  Runtime runtime;
  Node* turned = Make("Turned", nullptr, kMid, kMid, {0, 0}, {-50, 80}, {300, 300}, 45, {1.5f, 1.5f});
  Node* unit = Make("Unit", nullptr, {0, 0}, {0, 0}, kMid, {100, 200}, {40, 40});
  // The true argument keeps the world position, so the anchored position has to be recomputed
  // through the parent's 45 degree turn and 1.5 scale.
  unit->SetParent(turned, true);
  ExpectNear(unit->WorldPosition(), {100, 200}, "kept");
  unit->SetParent(nullptr, true);
  ExpectNear(unit->WorldPosition(), {100, 200}, "kept on the way back");
}

TEST(RectLayoutTest, ATurnedRectHasTurnedCornersAndCentre) {
  Runtime runtime;
  Node* bar = Make("Bar", nullptr, kMid, kMid, {0, 0}, {0, 0}, {200, 20}, 90);
  const auto corners = WorldCornersOf(*bar);
  ExpectNear(corners[0], {360, 640}, "bottom left (the pivot)");
  // The corner (200, 20) seen from the pivot turns into (-20, 200), which added to (360, 640)
  // gives (340, 840).
  ExpectNear(corners[2], {340, 840}, "top right");
  ExpectNear(WorldCenterOf(*bar), {350, 740}, "centre");
  EXPECT_TRUE(bar->ContainsWorldPoint({350, 800}));
  // This point would lie inside the bar if it were not turned, so the hit test has to take the
  // rotation into account.
  EXPECT_FALSE(bar->ContainsWorldPoint({400, 650}));
}

}  // namespace
}  // namespace platform
