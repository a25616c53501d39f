// What each kind of tween changes: positions, scale, rotation, paths,
// shakes, colours.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/catmull_rom_path.h"
#include "platform/tween/shake_keyframes.h"
#include "platform/tween/tween.h"
#include "support/scripted_random_source.h"
#include "support/tween_test_support.h"

namespace platform {
namespace {

// Compares each axis on its own. The default tolerance leaves room for the float rounding that a
// trip through a rotated, scaled parent brings.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

class TweenAppliers : public testing::Test {
 protected:
  // With the parent shifted, doubled in size and turned 30 degrees, local and world values of the
  // node differ, so a tween that confused the two spaces would miss its target.
  TweenAppliers() {
    parent->rect.anchoredPosition = {100, -50};
    parent->rect.localScale = {2, 2};
    parent->rect.localRotation = 30;
  }

  // Members are initialised in the order they are declared: the runtime first, then the parent,
  // which node needs as an argument. The constructor body runs after all three.
  Runtime runtime;
  Node* parent = Node::Create("parent");
  Node* node = Node::Create("node", parent);
};

TEST_F(TweenAppliers, MoveReachesTheWorldPointThroughAScaledRotatedParent) {
  const Vec2 start = node->WorldPosition();
  const Vec2 target{500, 900};
  Tween::Move(node, target, 1).SetEase(Ease::Linear);
  // Without a step argument, RunFrames advances 0.25 s a frame, so two frames are half of the
  // one-second move.
  RunFrames(runtime, 2);
  ExpectNear(node->WorldPosition(), (start + target) * 0.5f);
  RunFrames(runtime, 2);
  ExpectNear(node->WorldPosition(), target);
}

TEST_F(TweenAppliers, SingleAxisMovesLeaveTheOtherAxisToOthers) {
  Tween::LocalMoveX(node, 150, 1).SetEase(Ease::Linear);
  Tween::AnchorPosY(parent, 750, 1).SetEase(Ease::Linear);
  RunFrames(runtime, 2);
  // Both untweened axes are written by hand halfway through. A tween that wrote back a whole
  // vector remembered from its start would undo the 42 and the -7.
  node->SetLocalPosition({node->LocalPosition().x, 42});
  parent->rect.anchoredPosition.x = -7;
  RunFrames(runtime, 2);
  ExpectNear(node->LocalPosition(), {150, 42});
  EXPECT_EQ(parent->rect.anchoredPosition, (Vec2{-7, 750}));
}

TEST_F(TweenAppliers, ScaleAndAnchoredPositionLandExactly) {
  // OutElastic and InBack leave the range between start and end on the way. The exact comparisons
  // below hold only if the last frame, at 0.5 s, lands on the end value without rounding error.
  Tween::Scale(node, 1.2f, 0.5f).SetEase(Ease::OutElastic);
  Tween::Scale(parent, Vec2{0.5f, 3}, 0.5f);
  Tween::AnchorPos(node, {-453, 550}, 0.5f).SetEase(Ease::InBack);
  RunFrames(runtime, 2);
  EXPECT_EQ(node->rect.localScale, (Vec2{1.2f, 1.2f}));
  EXPECT_EQ(parent->rect.localScale, (Vec2{0.5f, 3}));
  EXPECT_EQ(node->rect.anchoredPosition, (Vec2{-453, 550}));
}

TEST_F(TweenAppliers, RotationTurnsTheShorterWayAndEndsOnTheGivenAngle) {
  struct Case {
    float from, to, halfway;
  };
  // From 85 to -88 is a turn of -173, so halfway is 85 - 86.5 = -1.5. From 170 to -170 the short
  // way is +20, through 180. From 0 to 270 it is -90, so halfway is -45, yet the last frame must
  // store 270 and not the equal angle -90.
  for (const Case& c : {Case{85, -88, -1.5f}, Case{170, -170, 180}, Case{-75, 85, 5}, Case{0, 270, -45}}) {
    Runtime own;
    Node* needle = Node::Create("needle");
    needle->rect.localRotation = c.from;
    Tween::Rotate(needle, c.to, 1).SetEase(Ease::Linear);
    RunFrames(own, 2);
    EXPECT_NEAR(needle->rect.localRotation, c.halfway, 1e-3) << c.from << " to " << c.to;
    RunFrames(own, 2);
    EXPECT_EQ(needle->rect.localRotation, c.to);
  }
}

TEST_F(TweenAppliers, WorldRotationRestartsFromTheSameStartEachLoop) {
  node->rect.localRotation = -70;  // -40 in the world, under the parent's 30
  // The world angle goes from -40 to -75, so halfway is -57.5, or -87.5 once the parent's 30 is
  // taken off. A loop lasts two frames, so frames 1 and 3 are both halfway points; a loop that
  // started from the previous end would give another angle at frame 3. The end is -75 - 30 = -105.
  Tween::RotateWorld(node, -75, 0.5f).SetLoops(3).SetEase(Ease::Linear);
  RunFrames(runtime, 1);
  EXPECT_NEAR(node->rect.localRotation, -87.5f, 1e-3);
  RunFrames(runtime, 2);  // a new loop: back at the start and halfway again
  EXPECT_NEAR(node->rect.localRotation, -87.5f, 1e-3);
  RunFrames(runtime, 3);
  EXPECT_NEAR(node->rect.localRotation, -105, 1e-3);
}

TEST_F(TweenAppliers, PathRunsThroughItsPointsAtEvenSpeed) {
  Node* coin = Node::Create("coin");
  coin->SetWorldPosition({0, 0});
  const std::vector<Vec2> points{{100, 200}, {300, 250}, {400, 0}};
  Tween::Path(coin, points, 1).SetEase(Ease::Linear);
  // The path begins where the coin stands, not at the first listed point, so the trail includes
  // that position. 40 frames of 0.025 s then cover the whole second.
  std::vector<Vec2> trail{coin->WorldPosition()};
  for (int i = 0; i < 40; ++i) {
    runtime.RunFrame(0.025);
    trail.push_back(coin->WorldPosition());
  }
  EXPECT_EQ(trail.back(), points.back());
  for (const Vec2 point : points) {
    float nearest = 1e9f;
    for (const Vec2 at : trail) nearest = std::min(nearest, (at - point).Length());
    // With samples about 20 apart, some sample lies within about half a step of each point the
    // curve passes through.
    EXPECT_LT(nearest, 10) << point.x << ", " << point.y;  // steps are about 20 long
  }
  float shortest = 1e9f;
  float longest = 0;
  for (size_t i = 1; i < trail.size(); ++i) {
    const float step = (trail[i] - trail[i - 1]).Length();
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
  }
  // Even speed means equal distance per frame. Steps are measured as straight lines, which cut
  // bends slightly short, hence the 10 % allowance.
  EXPECT_LT(longest / shortest, 1.1f);
}

TEST(TweenCatmullRomPath, DegeneratePathsStayPut) {
  // A single point, or two equal ones, gives a path without length, where dividing by the total
  // length would yield NaN instead of a position.
  EXPECT_EQ(CatmullRomPath({{3, 4}}).At(0.5f), (Vec2{3, 4}));
  const CatmullRomPath still({{1, 1}, {1, 1}});
  EXPECT_EQ(still.At(0.3f), (Vec2{1, 1}));
  EXPECT_EQ(still.Length(), 0);
}

TEST_F(TweenAppliers, RotationShakeFollowsTheDrawnSwingsAndReturnsToRest) {
  // The first swing's direction, then one draw per further swing (randomness 0 ignores it).
  ScriptedRandomSource draws({0.0, 0.5, 0.5});
  // Declared after draws, so it is destroyed first and the scripted source outlives its
  // installation.
  ScopedRandomSource installed(draws);
  node->rect.localRotation = -160;
  // Four swings over one second, fading: they end at 0.1, 0.3, 0.6 and 1 s.
  Tween::ShakeRotation(node, 1, 10, 4, 0, true);
  // No frame has run yet, so the draws happen when the tween is created. Four swings need only
  // three, because the last one just returns to rest.
  EXPECT_EQ(draws.Drawn(), 3u);
  struct Sample {
    double at;
    float rotation;
  };
  // The swings reach +10, -7.5 and +5 from the rest angle of -160, then 0. Samples between the
  // ends lie on a straight line: at 0.8 s, halfway from -155 to -160, the angle is -157.5.
  const Sample samples[] = {{0.05, -155}, {0.1, -150}, {0.3, -167.5f}, {0.6, -155}, {0.8, -157.5f}, {1.0, -160}};
  double now = 0;
  for (const Sample& sample : samples) {
    // Samples hold absolute times while RunFrame takes a step, so the difference is passed.
    runtime.RunFrame(sample.at - now);
    now = sample.at;
    EXPECT_NEAR(node->rect.localRotation, sample.rotation, 1e-3) << "at " << sample.at;
  }
}

TEST(TweenShakeKeyframes, SwingsStayWithinTheirStrengthAndAlternate) {
  Random::Seed(5);
  const ShakeKeyframes keys = ShakeKeyframes::Draw({2, {30, 10}, 10, 45, false});
  // Two seconds at 10 swings a second make 20. An even swing lasts 0.1 s, and the 0.05 expected
  // below is its share of the whole duration, 1/20.
  ASSERT_EQ(keys.Offsets().size(), 20u);
  EXPECT_EQ(keys.Offsets().back(), (Vec2{0, 0}));
  EXPECT_NEAR(keys.Times()[0], 0.05f, 1e-6);  // no fade: even swings
  // The last offset is left out: it is the zero at rest, which has no direction to compare.
  for (size_t i = 0; i + 1 < keys.Offsets().size(); ++i) {
    const Vec2 offset = keys.Offsets()[i];
    EXPECT_LE(std::abs(offset.x), 30 + 1e-3);
    EXPECT_LE(std::abs(offset.y), 10 + 1e-3);
    if (i > 0) {
      // Within 45 degrees of the opposite direction: pointing away from the previous swing.
      const Vec2 previous = keys.Offsets()[i - 1];
      // Dividing by the strength of each axis turns the 30 by 10 ellipse back into a circle, where
      // the angle between swings can be judged. A negative dot product means they are more than 90
      // degrees apart.
      const Vec2 a{offset.x / 30, offset.y / 10};
      const Vec2 b{previous.x / 30, previous.y / 10};
      EXPECT_LT(a.x * b.x + a.y * b.y, 0) << "swing " << i;
    }
  }
}

TEST_F(TweenAppliers, PositionShakeEndsWhereItStarted) {
  Random::Seed(9);
  const Vec2 rest = node->WorldPosition();
  Tween::ShakePosition(node, 0.5f, {20, 20});
  // The offsets are random, so only leaving the rest point is checked here. Together with the two
  // frames below, 0.625 s pass, which is beyond the shake's 0.5 s.
  runtime.RunFrame(0.125);
  EXPECT_GT((node->WorldPosition() - rest).Length(), 0.01f);
  RunFrames(runtime, 2);
  ExpectNear(node->WorldPosition(), rest);
}

TEST_F(TweenAppliers, FadeMovesOnlyAlphaAndColourMovesEverything) {
  auto* text = node->AddComponent<FakeGraphic>();
  auto* image = parent->AddComponent<FakeGraphic>();
  text->color = {1, 0, 0, 1};
  Tween::Fade(text, 0, 1).SetEase(Ease::Linear);
  Tween::Color(image, {0, 0.5f, 1, 0.5f}, 1).SetEase(Ease::Linear);
  RunFrames(runtime, 2);
  // The fade has to read the current colour at each write and replace only its alpha. A colour
  // stored at the start would bring green back to 0.
  text->color.g = 1;  // changed meanwhile: the fade keeps it
  EXPECT_FLOAT_EQ(text->color.a, 0.5f);
  EXPECT_FLOAT_EQ(image->color.r, 0.5f);
  EXPECT_FLOAT_EQ(image->color.g, 0.75f);
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
  RunFrames(runtime, 2);
  EXPECT_EQ(text->color, (Color{1, 1, 0, 0}));
  EXPECT_EQ(image->color, (Color{0, 0.5f, 1, 0.5f}));
}

}  // namespace
}  // namespace platform
