// Tweens and their targets: killing by target, destroyed targets, one
// manager per runtime.
#include <optional>

#include <gtest/gtest.h>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "support/tween_test_support.h"

namespace platform {
namespace {

class TweenTargets : public testing::Test {
 protected:
  Runtime runtime;
  Node* node = Node::Create("node");
  Node* other = Node::Create("other");
};

TEST_F(TweenTargets, KillTweensOfEndsOnlyThatTargetsTweens) {
  int completed = 0;
  Tween::Scale(node, 2, 1).OnComplete([&] { ++completed; });
  Tween::LocalMove(node, {100, 0}, 1);
  Tween others = Tween::Scale(other, 2, 1).SetEase(Ease::Linear);
  RunFrames(runtime, 1);
  // The scale tween has no ease set here, so the test remembers the value reached instead of
  // calculating it, and later checks that it has not moved.
  const Vec2 scale = node->rect.localScale;
  EXPECT_TRUE(Tween::IsTweening(node));
  // The return value counts the tweens ended: the scale and the move, but not the one on other. A
  // second call finds nothing and returns 0.
  EXPECT_EQ(Tween::KillTweensOf(node), 2);
  EXPECT_FALSE(Tween::IsTweening(node));
  RunFrames(runtime, 4);
  EXPECT_EQ(node->rect.localScale, scale);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(other->rect.localScale, (Vec2{2, 2}));
  EXPECT_EQ(Tween::KillTweensOf(node), 0);
}

TEST_F(TweenTargets, KillTweensOfCanCompleteThemFirst) {
  int completed = 0;
  // After one frame of 0.25 s this tween is still inside its one-second delay. Completing it must
  // nevertheless write the end value 0 and run the callback.
  Tween::Scale(node, 0, 0.2f).SetDelay(1).OnComplete([&] { ++completed; });
  Tween::Rotate(node, 45, 1).SetLoops(-1, LoopType::Yoyo);
  RunFrames(runtime, 1);
  EXPECT_EQ(Tween::KillTweensOf(node, true), 2);
  EXPECT_EQ(node->rect.localScale, (Vec2{0, 0}));
  EXPECT_EQ(node->rect.localRotation, 0);  // an endless there-and-back ends at rest
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTargets, SequencesAreKilledThroughTheirOwnTarget) {
  // The sequence's target is node, although the tween inside it scales other. Killing by target
  // therefore finds it under node only.
  TweenSequence sequence = TweenSequence::Create().Append(Tween::Scale(other, 2, 1)).SetTarget(node);
  EXPECT_EQ(Tween::KillTweensOf(other), 0);  // the tween inside belongs to the sequence
  EXPECT_EQ(Tween::KillTweensOf(node), 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTargets, ADestroyedNodeEndsItsTweensQuietly) {
  Node* child = Node::Create("child", node);
  int completed = 0;
  Tween move = Tween::Move(node, {300, 300}, 1).OnComplete([&] { ++completed; });
  // The shake belongs to the child, which is never destroyed directly but goes with its parent.
  // Being endless, it would stay in the running count below if it were missed.
  Tween shake = Tween::ShakeRotation(child, 1, 10).SetLoops(-1).OnComplete([&] { ++completed; });
  RunFrames(runtime, 1);
  Destroy(node);
  RunFrames(runtime, 1);  // the node goes at the end of this frame
  RunFrames(runtime, 8);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(TweenManager::Current().RunningCount(), 0u);
}

TEST_F(TweenTargets, ADestroyedColourTargetEndsItsFade) {
  auto* graphic = node->AddComponent<FakeGraphic>();
  Tween fade = Tween::Fade(graphic, 0, 1);
  RunFrames(runtime, 1);
  // Only the component is destroyed and its node lives on, so the fade has to watch the graphic
  // itself.
  Destroy(graphic);
  RunFrames(runtime, 3);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTargets, ACustomValueCanBeTiedToATarget) {
  float value = 0;
  int writes = 0;
  // The getter and setter say nothing about a node, so SetTarget is the only link that can end
  // this tween when the node goes.
  Tween tween = Tween::To([&] { return value; },
                          [&](float v) {
                            value = v;
                            ++writes;
                          },
                          1, 1)
                    .SetTarget(node);
  RunFrames(runtime, 1);
  Destroy(node);
  RunFrames(runtime, 1);
  // Counted after the frame in which the node goes, because the tween may still write during that
  // frame.
  const int writes_before = writes;
  RunFrames(runtime, 4);
  EXPECT_EQ(writes, writes_before);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTargets, InsideASequenceALostTargetOnlyStopsItsOwnPart) {
  int called = 0;
  // Scale on node loses its target after the first frame. The joined tween must still finish and
  // the callback at 0.5 s must still run, so one lost part does not end the sequence.
  TweenSequence sequence = TweenSequence::Create()
                               .Append(Tween::Scale(node, 2, 0.5f))
                               .Join(Tween::Scale(other, 2, 0.5f).SetEase(Ease::Linear))
                               .AppendCallback([&] { ++called; });
  RunFrames(runtime, 1);
  Destroy(node);
  RunFrames(runtime, 3);
  EXPECT_EQ(other->rect.localScale, (Vec2{2, 2}));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(sequence.IsActive());
}

TEST(TweenManagerLife, EachRuntimeGetsItsOwnManager) {
  Tween old;
  // The optional lets the test end one runtime and start another while the handle old lives on.
  // That handle must then report itself inactive.
  std::optional<Runtime> runtime;
  runtime.emplace();
  // Endless, so it cannot have finished by itself before the runtime is reset.
  old = Tween::Scale(Node::Create("first"), 2, 1).SetLoops(-1);
  RunFrames(*runtime, 1);
  EXPECT_EQ(TweenManager::Current().RunningCount(), 1u);
  runtime.reset();
  EXPECT_FALSE(old.IsActive());

  runtime.emplace();  // very likely at the same address as the first
  // If managers were looked up by the runtime's address alone, the first one could turn up here. A
  // new runtime has none until a tween is created.
  EXPECT_EQ(TweenManager::Find(), nullptr);
  EXPECT_EQ(Tween::KillTweensOf(Node::Create("n")), 0);
  EXPECT_EQ(TweenManager::Find(), nullptr);  // asking to kill makes no manager
  Node* second = Node::Create("second");
  Tween::Scale(second, 2, 1).SetEase(Ease::Linear);
  // Two frames are half of the second, so the scale is halfway from 1 to 2. The count of 1 shows
  // that the first runtime's endless tween was not carried over.
  RunFrames(*runtime, 2);
  EXPECT_EQ(second->rect.localScale, (Vec2{1.5f, 1.5f}));
  EXPECT_EQ(TweenManager::Current().RunningCount(), 1u);
}

}  // namespace
}  // namespace platform
