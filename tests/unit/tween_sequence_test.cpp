// Sequences: placement on the timeline, callbacks, loops and their rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "support/tween_test_support.h"

namespace platform {
namespace {

class TweenSequenceTest : public testing::Test {
 protected:
  // The tween keeps a reference to value, so the variable must outlive it. The linear ease makes
  // the expected values plain fractions of the time passed.
  static Tween Linear(float& value, float end, float seconds) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, seconds).SetEase(Ease::Linear);
  }
  // The text is captured by value, because the callback runs long after this call has returned.
  std::function<void()> Record(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  Runtime runtime;
  float a = 0;
  float b = 0;
  std::vector<std::string> log;
};

TEST_F(TweenSequenceTest, AppendJoinIntervalAndCallbackFollowOneAnother) {
  // Join starts b together with the item appended before it, so the timeline is: a from 0 to 1 s,
  // b from 0 to 0.5 s, the wait until 1.5 s, the callback there, and a back to 0 by 2.5 s. That is
  // ten frames of 0.25 s.
  TweenSequence sequence = TweenSequence::Create()
                               .Append(Linear(a, 1, 1))
                               .Join(Linear(b, 1, 0.5f))
                               .AppendInterval(0.5f)
                               .AppendCallback(Record("after the wait"))
                               .Append(Linear(a, 0, 1))  // starts from where the first tween left a
                               .OnComplete(Record("done"));
  struct Expect {
    float a, b;
    size_t logged;
  };
  const Expect expected[] = {
      {0.25f, 0.5f, 0}, {0.5f, 1, 0}, {0.75f, 1, 0}, {1, 1, 0},  // both tweens, then b is done
      {1, 1, 0},        {1, 1, 1},                               // the wait, then the callback
      {0.75f, 1, 1},    {0.5f, 1, 1}, {0.25f, 1, 1}, {0, 1, 2},
  };
  for (size_t frame = 0; frame < std::size(expected); ++frame) {
    RunFrames(runtime, 1);
    EXPECT_FLOAT_EQ(a, expected[frame].a) << "frame " << frame + 1;
    EXPECT_FLOAT_EQ(b, expected[frame].b) << "frame " << frame + 1;
    EXPECT_EQ(log.size(), expected[frame].logged) << "frame " << frame + 1;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"after the wait", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenSequenceTest, InsertPlacesItemsAtTimesAndCallbacksRunInTimeOrder) {
  // The calls are deliberately out of time order; the log must follow the times. The tween runs
  // from 0.25 to 0.75 s, so after the first frame a is still 0 and after the second it is halfway.
  TweenSequence::Create()
      .InsertCallback(0.5f, Record("half"))
      .Insert(0.25f, Linear(a, 1, 0.5f).OnComplete(Record("a done")))
      .InsertCallback(0, Record("start"))
      .InsertCallback(1, Record("end"));
  RunFrames(runtime, 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(a, 0.5f);
  RunFrames(runtime, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "half", "a done", "end"}));
}

TEST_F(TweenSequenceTest, OneLongFrameRunsEverythingItPassesInOrder) {
  TweenSequence::Create()
      .Append(Linear(a, 1, 0.05f).OnComplete(Record("a")))
      .AppendCallback(Record("between"))
      .Append(Linear(b, 2, 0.05f).OnComplete(Record("b")))
      .OnComplete(Record("sequence"));
  // All items fit into 0.1 s, and a single frame of 0.3 s passes them all. Each tween must still
  // reach its end value and fire its callback before the next item's turn.
  RunFrames(runtime, 1, 0.3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "between", "b", "sequence"}));
}

TEST_F(TweenSequenceTest, RestartLoopsGoBackToTheStartValuesAndRunTheCallbacksAgain) {
  // A pulse: up, down past the rest value, a wait; twice.
  a = 1;
  // One loop takes 0.5 + 1 + 0.5 = 2 s, or 8 frames, and both take 16. The second tween starts
  // from the 2 that the first one reached.
  TweenSequence::Create()
      .AppendCallback(Record("loop"))
      .Append(Linear(a, 2, 0.5f))
      .Append(Linear(a, 0, 1))
      .AppendInterval(0.5f)
      .SetLoops(2)
      .OnComplete(Record("done"));
  RunFrames(runtime, 6);
  EXPECT_EQ(a, 0);
  RunFrames(runtime, 2);
  // Frame 8 falls on the boundary between loops, and the value there already belongs to the new
  // loop: 1, not the 0 that the first loop ended with.
  EXPECT_EQ(a, 1);  // the second loop starts where the first did
  RunFrames(runtime, 1);
  EXPECT_FLOAT_EQ(a, 1.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"loop", "loop"}));
  RunFrames(runtime, 6);
  EXPECT_EQ(log, (std::vector<std::string>{"loop", "loop"}));
  RunFrames(runtime, 1);
  // At the end of the last loop no restart follows, so a keeps the final value.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"loop", "loop", "done"}));
}

TEST_F(TweenSequenceTest, YoyoLoopsRunTheTimelineBackWithoutRepeatingTheTurningCallback) {
  // The timeline lasts 1 s each way, four frames. The callback at 0.5 s is passed once going
  // forward and once coming back, and OnComplete runs only after both ways.
  TweenSequence::Create()
      .Append(Linear(a, 1, 0.5f))
      .AppendCallback(Record("middle"))
      .Append(Linear(b, 1, 0.5f))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete(Record("done"));
  RunFrames(runtime, 4);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
  RunFrames(runtime, 1);
  // On the way back the tweens undo in reverse order: b falls first while a stays at 1 until the
  // callback's time is passed again.
  EXPECT_FLOAT_EQ(b, 0.5f);
  EXPECT_EQ(a, 1);
  RunFrames(runtime, 2);
  EXPECT_EQ(b, 0);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle"}));
  RunFrames(runtime, 1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"middle", "middle", "done"}));
}

TEST_F(TweenSequenceTest, ANestedSequenceFollowsItsParentBackwards) {
  TweenSequence inner = TweenSequence::Create().Append(Linear(a, 1, 1));
  // Each way lasts 1.5 s, six frames. Going back, the inner sequence comes first and the wait
  // last, so two frames after the turn a has fallen to 0.5, and it rests at 0 during the final two
  // frames.
  TweenSequence outer = TweenSequence::Create().AppendInterval(0.5f).Append(inner).SetLoops(2, LoopType::Yoyo);
  RunFrames(runtime, 6);
  EXPECT_EQ(a, 1);
  RunFrames(runtime, 2);
  EXPECT_FLOAT_EQ(a, 0.5f);
  RunFrames(runtime, 4);
  EXPECT_EQ(a, 0);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequenceTest, DelayAndEaseApplyToTheWholeSequence) {
  // The first two frames are used up by the delay. Two more bring the sequence to half its time,
  // which InQuad turns into 0.5 * 0.5 = 0.25 of the timeline, and the linear tween inside shows
  // that position directly.
  TweenSequence::Create().Append(Linear(a, 1, 1)).SetDelay(0.5f).SetEase(Ease::InQuad);
  RunFrames(runtime, 2);
  EXPECT_EQ(a, 0);
  RunFrames(runtime, 2);
  EXPECT_FLOAT_EQ(a, 0.25f);
}

TEST_F(TweenSequenceTest, KillingTheSequenceStopsItsTweens) {
  Tween part = Linear(a, 1, 1);
  TweenSequence sequence = TweenSequence::Create().Append(part).OnComplete(Record("done"));
  RunFrames(runtime, 1);
  EXPECT_TRUE(part.IsActive());
  // Killing leaves a where the single frame put it, at 0.25, without jumping to the end and
  // without running OnComplete.
  sequence.Kill();
  RunFrames(runtime, 4);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FALSE(part.IsActive());
  EXPECT_TRUE(log.empty());
}

TEST_F(TweenSequenceTest, MisuseIsAProgrammingError) {
  TweenSequence sequence = TweenSequence::Create();
  Tween part = Linear(a, 1, 1);
  sequence.Append(part);
  EXPECT_THROW(sequence.Append(part), ProgrammingError);  // in a sequence already
  EXPECT_THROW(part.Kill(), ProgrammingError);            // controlled through the sequence
  EXPECT_THROW(part.SetLoops(2), ProgrammingError);       // would change the timeline
  // An endless tween has no end, so nothing could be placed after it on the timeline.
  EXPECT_THROW(sequence.Append(Linear(b, 1, 1).SetLoops(-1)), ProgrammingError);
  // A default-constructed Tween refers to no tween at all.
  EXPECT_THROW(sequence.Append(Tween()), ProgrammingError);
  EXPECT_THROW(sequence.Append(sequence), ProgrammingError);
  EXPECT_THROW(sequence.AppendInterval(-1), ProgrammingError);

  Tween running = Linear(b, 1, 1);
  // This frame starts both the sequence and the free tween, which sets up the next two checks: a
  // started sequence takes no more items, and a started tween cannot be put into a new sequence.
  RunFrames(runtime, 1);
  EXPECT_THROW(sequence.Append(Linear(b, 2, 1)), ProgrammingError);  // the sequence has started
  EXPECT_THROW(TweenSequence::Create().Append(running), ProgrammingError);
  // Only Create() makes a sequence; a default-constructed handle has nothing to append to.
  EXPECT_THROW(TweenSequence().Append(Linear(b, 2, 1)), ProgrammingError);
}

}  // namespace
}  // namespace platform
