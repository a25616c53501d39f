// The timing core: progress, loops, delay, clocks, control and callbacks.
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "support/tween_test_support.h"

namespace platform {
namespace {

// The float is written only through tweens and the tests themselves, and the runtime member exists
// before either runs, which Tween::To needs. One frame of RunFrames is a quarter of a second, so
// four frames make a second in the sums below.
class TweenTiming : public testing::Test {
 protected:
  // A linear tween of `value` from its current value to `end` over `seconds`.
  Tween Linear(float end, float seconds) {
    // The callbacks capture the fixture, so every tween made here drives the same float. With the
    // linear ease the value grows evenly with time, which lets the expected numbers be worked out
    // by hand.
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, seconds).SetEase(Ease::Linear);
  }

  Runtime runtime;
  float value = 0;
};

TEST_F(TweenTiming, ProgressFollowsGameTimeAndCompletesOnce) {
  int completed = 0;
  // Two units over one second is 0.5 for each frame: 0.5 after one, 1.5 after three and 2 after
  // four.
  Tween tween = Linear(2, 1).OnComplete([&] { ++completed; });
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  RunFrames(runtime, 2);
  EXPECT_FLOAT_EQ(value, 1.5f);
  EXPECT_EQ(completed, 0);
  RunFrames(runtime, 1);
  // The comparison is exact on purpose: the last frame has to apply the end value itself, not a
  // sum that only comes near it.
  EXPECT_EQ(value, 2);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.IsActive());
  // More frames after the end show that the callback does not run a second time.
  RunFrames(runtime, 4);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, LoopsRestartOrRunBack) {
  struct Sample {
    int frames;  // quarter seconds since the start
    float value;
  };
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    Ease ease;
    std::vector<Sample> samples;
    int frames_to_complete;  // -1: still running after the samples
  };
  // Frame 5 is 1.25 s, so the second loop is a quarter done: restart gives 0.25 and yoyo 1 - 0.25
  // = 0.75. OutQuad is 1 - (1 - t)^2, so there t = 0.75 gives 0.9375, and frame 7 with t = 0.25
  // gives 0.4375. For the endless yoyo, frame 41 falls in a forward loop and frame 45 in a
  // backward one.
  const std::vector<Case> cases = {
      {"restart x2", 2, LoopType::Restart, Ease::Linear, {{1, 0.25f}, {2, 0.5f}, {5, 0.25f}, {7, 0.75f}}, 8},
      {"yoyo x2", 2, LoopType::Yoyo, Ease::Linear, {{1, 0.25f}, {4, 1}, {5, 0.75f}, {7, 0.25f}}, 8},
      {"yoyo x3", 3, LoopType::Yoyo, Ease::Linear, {{6, 0.5f}, {9, 0.25f}}, 12},
      // Running back plays the curve backwards: OutQuad leaves the end slowly.
      {"yoyo OutQuad", 2, LoopType::Yoyo, Ease::OutQuad, {{5, 0.9375f}, {7, 0.4375f}}, 8},
      {"endless restart", -1, LoopType::Restart, Ease::Linear, {{41, 0.25f}, {43, 0.75f}}, -1},
      {"endless yoyo", -1, LoopType::Yoyo, Ease::Linear, {{41, 0.25f}, {45, 0.75f}}, -1},
  };
  for (const Case& c : cases) {
    // Each case has its own runtime and RunFrames drives that one, so an endless tween gets no
    // frames once its case is over.
    Runtime own;
    value = 0;
    int completed = 0;
    Tween tween = Linear(1, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    int frames = 0;
    for (const Sample& sample : c.samples) {
      // Samples count frames from the start, so only the difference is run: 1, 2, 5, 7 become
      // steps of 1, 1, 3 and 2. Samples must therefore stand in rising order.
      RunFrames(own, sample.frames - frames);
      frames = sample.frames;
      EXPECT_NEAR(value, sample.value, 1e-5) << c.name << " after " << frames << " frames";
    }
    if (c.frames_to_complete < 0) {
      EXPECT_TRUE(tween.IsActive()) << c.name;
      continue;
    }
    // Stops one frame short of the end, to show that completion comes neither early nor late. For
    // "yoyo x3" that is 12 - 9 - 1 = 2 frames.
    RunFrames(own, c.frames_to_complete - frames - 1);
    EXPECT_EQ(completed, 0) << c.name;
    RunFrames(own, 1);
    EXPECT_EQ(completed, 1) << c.name;
    // An even number of there-and-back loops ends at the start.
    const bool back_at_start = c.type == LoopType::Yoyo && c.loops % 2 == 0;
    EXPECT_EQ(value, back_at_start ? 0.0f : 1.0f) << c.name;
  }
}

TEST_F(TweenTiming, DelayWaitsAndStartValuesAreReadWhenItEnds) {
  Tween tween = Linear(20, 1).SetDelay(0.5f);
  RunFrames(runtime, 1);
  EXPECT_EQ(value, 0);
  value = 10;  // changed during the delay: the tween starts from here
  // The first of these frames uses up the half second of delay; the second moves a quarter of the
  // way from 10 to 20, which gives 12.5.
  RunFrames(runtime, 2);
  EXPECT_FLOAT_EQ(value, 12.5f);
  // Elapsed leaves the delay out: three frames have run, but only one of them counts.
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.25f);
  RunFrames(runtime, 3);
  EXPECT_EQ(value, 20);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTiming, TimeScaleDrivesGameTimeTweensButNotUnscaledOnes) {
  float unscaled = 0;
  // The returned handle is dropped at once, yet the tween goes on, as the values below show.
  Linear(1, 1);
  Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  Time::SetTimeScale(0);
  RunFrames(runtime, 2);
  EXPECT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Time::SetTimeScale(2);
  // A quarter second at scale 2 is half a second of game time, so the scaled tween goes from 0 to
  // 0.5 while the unscaled one adds its usual 0.25.
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

// Made during a frame: starts at the end of that frame, moves from the next one.
class StartsTweenInUpdate final : public Component {
 public:
  // Holds a reference, so the float must outlive every frame in which this component or its tween
  // runs.
  explicit StartsTweenInUpdate(float& value) : value_(value) {}
  void Update() override {
    // Update comes every frame; without this guard each frame would add another tween on the same
    // float.
    if (made_) return;
    made_ = true;
    Tween::To([this] { return value_; }, [this](float v) { value_ = v; }, 1, 1).SetEase(Ease::Linear);
    value_ = 0.5f;  // set after the tween was made, in the same frame: still its start value
  }

 private:
  float& value_;
  bool made_ = false;
};

TEST_F(TweenTiming, ATweenMadeDuringAFrameStartsMovingInTheNextFrame) {
  Node::Create("maker")->AddComponent<StartsTweenInUpdate>(value);
  RunFrames(runtime, 1);
  EXPECT_EQ(value, 0.5f);
  // The tween starts from 0.5, and a quarter of the remaining 0.5 is 0.125, hence 0.625.
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(value, 0.625f);
}

TEST_F(TweenTiming, PauseHoldsAndPlayResumes) {
  Tween tween = Linear(1, 1);
  RunFrames(runtime, 1);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  // Had time gone on counting during the pause, these three frames would have finished the tween.
  RunFrames(runtime, 3);
  EXPECT_FLOAT_EQ(value, 0.25f);
  tween.Play();
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(TweenTiming, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  int completed = 0;
  Tween killed = Linear(1, 1).OnComplete([&] { ++completed; });
  RunFrames(runtime, 1);
  killed.Kill();
  RunFrames(runtime, 4);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(killed.IsActive());

  // Starts from the 0.25 the killed tween left behind. No frame runs before Complete, so it has to
  // skip the whole delay, apply the end and call the callback before it returns.
  Tween completed_early = Linear(3, 1).SetDelay(5).OnComplete([&] { ++completed; });
  completed_early.Complete();
  EXPECT_EQ(value, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(completed_early.IsActive());
}

TEST_F(TweenTiming, CompletingAnEndlessTweenEndsWhereItsLoopEnds) {
  float restart = 0;
  float yoyo = 0;
  Tween a = Tween::To([&] { return restart; }, [&](float v) { restart = v; }, 1, 1).SetLoops(-1);
  Tween b = Tween::To([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1, 1).SetLoops(-1, LoopType::Yoyo);
  // Six frames are 1.5 s, the middle of the second loop for both, so neither value is at an end
  // when Complete is called.
  RunFrames(runtime, 6);
  a.Complete();
  b.Complete();
  EXPECT_EQ(restart, 1);
  EXPECT_EQ(yoyo, 0);  // a pulse completes back at its rest value
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTiming, HandlesOfEndedTweensAreInert) {
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  // A handle that never had a tween accepts the whole chain of setters and does nothing.
  empty.SetEase(Ease::OutBack).SetLoops(3).Kill();
  Tween tween = Linear(1, 0.25f);
  RunFrames(runtime, 1);
  // The rest of the test is about an ended tween, so it stops here if this one still runs.
  ASSERT_FALSE(tween.IsActive());
  tween.SetDelay(1).SetLoops(-1).OnComplete([] { FAIL() << "an ended tween ran a callback"; });
  tween.Complete();
  tween.Play();
  RunFrames(runtime, 4);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTiming, ZeroDurationAppliesTheEndAtOnce) {
  int completed = 0;
  // An endless yoyo would normally never complete and would return to its start; with no duration
  // it ends on the value 4 and completes once.
  Linear(4, 0).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  RunFrames(runtime, 1);
  EXPECT_EQ(value, 4);
  EXPECT_EQ(completed, 1);
  RunFrames(runtime, 2);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, ACompletionCallbackCanChainTheNextTween) {
  std::vector<float> seen;
  Linear(1.2f, 0.25f).OnComplete([&] {
    seen.push_back(value);
    // The inner callback runs after the outer one has returned; its references lead to the test's
    // own vector and fixture, not to the outer callback's locals.
    Linear(1, 0.5f).OnComplete([&] { seen.push_back(value); });
  });
  RunFrames(runtime, 1);
  ASSERT_EQ(seen.size(), 1u);
  // The second tween goes from 1.2 to 1 in two frames, so it is at 1.1 after the first.
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(value, 1.1f);
  RunFrames(runtime, 1);
  EXPECT_EQ(seen, (std::vector<float>{1.2f, 1}));
}

TEST_F(TweenTiming, AFailingTweenEndsAndTheOthersGoOn) {
  float other = 0;
  Tween broken = Tween::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter failed"); }, 1, 1);
  Tween noisy = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
  // A throwing setter ends its tween, while a throwing update callback leaves its tween running;
  // neither exception may leave RunFrames.
  noisy.OnUpdate([] { throw std::runtime_error("update callback failed"); });
  RunFrames(runtime, 2);
  EXPECT_FALSE(broken.IsActive());
  EXPECT_TRUE(noisy.IsActive());
  EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTiming, BadArgumentsAreProgrammingErrors) {
  EXPECT_THROW(Linear(1, -1), ProgrammingError);
  EXPECT_THROW(Tween::Scale(nullptr, 1, 1), ProgrammingError);
  EXPECT_THROW(Tween::To(
                   nullptr, [](float) {}, 1, 1),
               ProgrammingError);
  // Making the tween succeeds here; the throw comes from looking up an ease by a name that does
  // not exist.
  EXPECT_THROW(Linear(1, 1).SetEase("Bouncy"), ProgrammingError);
  EXPECT_THROW(Tween::Path(Node::Create("n"), {}, 1), ProgrammingError);
}

// A plain TEST, because the fixture would bring a runtime with it.
TEST(TweenWithoutRuntime, MakingATweenNeedsARuntime) {
  ASSERT_FALSE(Runtime::Exists());
  float v = 0;
  EXPECT_THROW(Tween::To([&] { return v; }, [&](float x) { v = x; }, 1, 1), ProgrammingError);
  // Killing is allowed without a runtime and reports that no tween was ended.
  EXPECT_EQ(Tween::KillTweensOf(nullptr), 0);
}

}  // namespace
}  // namespace platform
