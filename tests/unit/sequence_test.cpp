// Timed sequences: their waits, restarting and stopping, nesting and failures.

#include "platform/runtime/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What the sequences of a test did: marks with the frame they were made in,
// and how many of their locals are alive.
struct Trace {
  std::vector<std::string> marks;
  int alive = 0;

  // Adds the current frame number, so "done" marked in frame 5 reads "done@5". Before the first
  // frame the number is 0.
  void Mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};

// A local of a sequence frame; counts itself in Trace::alive.
class Probe {
 public:
  explicit Probe(Trace& trace) : trace_(&trace) { ++trace_->alive; }
  // A copy counts as one more, also when a Probe is passed by value into a coroutine; each
  // destructor takes its own one off again.
  Probe(const Probe& other) : trace_(other.trace_) { ++trace_->alive; }
  Probe& operator=(const Probe&) = delete;
  ~Probe() { --trace_->alive; }

 private:
  Trace* trace_;
};

// Keeps a Probe alive for as long as its frame exists, so trace.alive tells whether the frame was
// freed even if the mark is never reached. The mark is taken by value because the coroutine
// outlives the caller's argument; the trace is a reference and must outlive the sequence.
Sequence WaitThenMark(Trace& trace, double seconds, std::string mark) {
  Probe probe(trace);
  co_await Wait(seconds);
  trace.Mark(mark);
}

Sequence RealtimeThenMark(Trace& trace, double seconds, std::string mark) {
  Probe probe(trace);
  co_await WaitRealtime(seconds);
  trace.Mark(mark);
}

// The Probe is a parameter, not a local: parameters are copied into the coroutine frame when it is
// created, so a sequence that is never started is counted as well.
Sequence MarkAtOnce(Trace& trace, Probe) {
  trace.Mark("ran");
  co_await NextFrame();
  trace.Mark("resumed");
}

// Gives the tests an owner for their sequences and the trace these write to. The trace is a
// member, so it is still there when TearDown ends the runtime and frees suspended frames.
class Sequences : public RuntimeFixture {
 protected:
  // The owner of the sequences, on node "Root".
  CallLog& Owner() {
    // Made on first use, so tests that build their own nodes get no extra one in their log.
    if (!owner_) owner_ = MakeLogged("Root", {"A"})->GetComponent<CallLog>();
    return *owner_;
  }
  Trace trace;

 private:
  CallLog* owner_ = nullptr;
};

struct WaitCase {
  double seconds;
  double step;
  uint64_t frame;  // the frame in which the wait ends
};

void PrintTo(const WaitCase& c, std::ostream* out) {
  *out << "Wait(" << c.seconds << ") in steps of " << c.step << " ends in frame " << c.frame;
}

class WaitTiming : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

// Checks both sides of the boundary: after frame - 1 steps nothing is marked, and of the next
// three steps exactly the first one marks.
TEST_P(WaitTiming, EndsInTheFrameThatReachesItsTime) {
  const WaitCase& c = GetParam();
  Owner().StartSequence(WaitThenMark(trace, c.seconds, "done"));

  Step(static_cast<int>(c.frame) - 1, c.step);
  EXPECT_THAT(trace.marks, IsEmpty());
  Step(3, c.step);
  EXPECT_THAT(trace.marks, ElementsAre("done@" + std::to_string(c.frame)));
  EXPECT_EQ(trace.alive, 0);
}

// A wait ends in the first frame that reaches its time: 0.25 in steps of 0.1 is not reached at
// 0.2, so it ends in frame 3. Ten additions of 0.1 in double fall just short of 1.0, yet that case
// must end in frame 10, so rounding may not cost a frame.
INSTANTIATE_TEST_SUITE_P(Steps, WaitTiming,
                         ::testing::Values(WaitCase{0.5, 0.1, 5}, WaitCase{1.0, 0.1, 10}, WaitCase{0.3, 0.1, 3},
                                           WaitCase{1.0 / 6, 1.0 / 60, 10}, WaitCase{0.25, 0.1, 3},
                                           // A wait always lasts until the next frame.
                                           WaitCase{0.0, 0.1, 1}, WaitCase{0.01, 0.1, 1}));

// The wait begins during frame 3, whose own step does not count: frame 4 brings 0.1 and frame 5
// brings 0.2.
TEST_F(Sequences, WaitCountsFromTheFrameItBeganIn) {
  CallLog& owner = Owner();
  owner.on_update = [&](CallLog& self) {
    if (Time::FrameCount() == 3) self.StartSequence(WaitThenMark(trace, 0.2, "done"));
  };

  Step(10, 0.1);

  EXPECT_THAT(trace.marks, ElementsAre("done@5"));
}

Sequence FrameSteps(Trace& trace) {
  CallLog::Entries().push_back("seq.begin");
  co_await EndOfFrame();
  CallLog::Entries().push_back("seq.end of frame");
  co_await NextFrame();
  CallLog::Entries().push_back("seq.next frame");
  co_await EndOfFrame();
  trace.Mark("done");
}

// StartSequence runs the body at once up to its first wait, so "seq.begin" falls between Start and
// Update. NextFrame resumes after the Updates and before LateUpdate, EndOfFrame after LateUpdate.
// The second EndOfFrame is awaited in frame 2 ahead of that point, so it still ends in frame 2.
TEST_F(Sequences, NextFrameAndEndOfFrameResumeAtTheirPointsOfTheFrame) {
  CallLog& owner = Owner();
  owner.on_start = [&](CallLog& self) { self.StartSequence(FrameSteps(trace)); };
  TakeLog();

  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Start", "seq.begin", "A.Update", "A.LateUpdate", "seq.end of frame"));
  Step();
  EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "seq.next frame", "A.LateUpdate"));
  EXPECT_THAT(trace.marks, ElementsAre("done@2"));
}

Sequence EveryEndOfFrame(CallLog& owner, Trace& trace, int round) {
  co_await EndOfFrame();
  trace.Mark("round " + std::to_string(round));
  // Starts the next round under the same name while the frame's end is being handled, so the new
  // wait is added in the very phase it waits for.
  if (round < 4) owner.StartSequence("loop", EveryEndOfFrame(owner, trace, round + 1));
}

// Were a wait added during this phase served in the same phase, all four rounds would be marked in
// frame 1.
TEST_F(Sequences, EndOfFrameAwaitedAtTheEndOfAFrameWaitsForTheNextOne) {
  Owner().StartSequence("loop", EveryEndOfFrame(Owner(), trace, 1));

  Step(5);

  EXPECT_THAT(trace.marks, ElementsAre("round 1@1", "round 2@2", "round 3@3", "round 4@4"));
}

Sequence UntilThenMark(Trace& trace, std::function<bool()> condition) {
  Probe probe(trace);
  co_await Until(std::move(condition));
  trace.Mark("held");
}

// A condition that holds at once lets the body run through within StartSequence, so the mark
// carries frame 0 and nothing is left suspended.
TEST_F(Sequences, UntilAlreadyTrueDoesNotSuspend) {
  Owner().StartSequence(UntilThenMark(trace, [] { return true; }));

  EXPECT_THAT(trace.marks, ElementsAre("held@0"));
  EXPECT_EQ(trace.alive, 0);
}

// The condition is checked after the Updates, so a flag set in frame 4's Update is seen in that
// same frame.
TEST_F(Sequences, UntilResumesAfterTheUpdatesOfTheFrameItBecomesTrue) {
  bool ready = false;
  CallLog& owner = Owner();
  owner.on_update = [&](CallLog&) {
    if (Time::FrameCount() == 4) ready = true;
  };
  int checks = 0;
  owner.StartSequence(UntilThenMark(trace, [&] {
    ++checks;
    CallLog::Entries().push_back("checked");
    return ready;
  }));
  Step(3);
  TakeLog();

  Step();

  EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "checked", "A.LateUpdate"));
  EXPECT_THAT(trace.marks, ElementsAre("held@4"));
  // One check in frame 0 when the wait begins, then one in each of the frames 1 to 4.
  EXPECT_EQ(checks, 5) << "once at the start, then once a frame";
}

// The condition is called by the frame loop and not from the sequence's body, so the report says
// "condition" after the owner. The failure ends the sequence and frees its frame.
TEST_F(Sequences, FailingUntilConditionIsReportedAndEndsTheSequence) {
  Owner().StartSequence("watch", UntilThenMark(trace, [] {
                          if (Time::FrameCount() == 2) throw std::runtime_error("condition broke");
                          return false;
                        }));
  Step();

  testing::internal::CaptureStderr();
  Step();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(errors, HasSubstr("sequence \"watch\" of CallLog on Root condition: condition broke"));
  EXPECT_FALSE(Owner().IsSequenceRunning("watch"));
  EXPECT_EQ(trace.alive, 0);
}

TEST_F(Sequences, UntilConditionDisablingItsOwnerEndsTheSequence) {
  CallLog& owner = Owner();
  owner.StartSequence("watch", UntilThenMark(trace, [&owner, checks = std::string("checks")]() mutable {
                        // Returns false at first so that the sequence really suspends and the
                        // frame loop makes the decisive call.
                        if (Time::FrameCount() < 2) return false;
                        // This stops the sequence while its own condition is running. The true
                        // returned afterwards must not resume it, hence no mark.
                        owner.SetEnabled(false);
                        checks += " after disabling";  // the running condition must outlive its sequence's stop
                        return true;
                      }));

  Step(3);

  EXPECT_THAT(trace.marks, IsEmpty());
  EXPECT_EQ(trace.alive, 0);
  EXPECT_FALSE(owner.IsSequenceRunning("watch"));
}

// At half speed a step of 0.1 adds 0.05 of game time, so 0.3 takes six frames, while the realtime
// wait takes three.
TEST_F(Sequences, WaitRealtimeIgnoresTheTimeScale) {
  Time::SetTimeScale(0.5f);
  Owner().StartSequence(RealtimeThenMark(trace, 0.3, "real"));
  Owner().StartSequence(WaitThenMark(trace, 0.3, "game"));

  Step(10, 0.1);

  EXPECT_THAT(trace.marks, ElementsAre("real@3", "game@6"));
}

// Frame 1 gives the game wait 0.1 of its 0.3, and the next fifty frames add nothing. With the
// scale back at 1, frames 52 and 53 bring the rest. The realtime wait began after frame 1 and ends
// three frames later, in frame 4.
TEST_F(Sequences, TimeScaleZeroStopsGameTimeWaits) {
  Owner().StartSequence(WaitThenMark(trace, 0.3, "game"));
  Step(1, 0.1);
  Time::SetTimeScale(0);
  Owner().StartSequence(RealtimeThenMark(trace, 0.3, "real"));

  Step(50, 0.1);
  EXPECT_THAT(trace.marks, ElementsAre("real@4"));

  Time::SetTimeScale(1);
  Step(5, 0.1);
  EXPECT_THAT(trace.marks, ElementsAre("real@4", "game@53"));
}

// The count stays at 2, not 3, because the old "blink" is freed within the call. It would have
// ended in frame 10, inside the 20 steps, so the missing "first" shows that it is really gone.
TEST_F(Sequences, RestartByNameStopsTheOldOne) {
  CallLog& owner = Owner();
  owner.StartSequence("blink", WaitThenMark(trace, 1.0, "first"));
  owner.StartSequence("other", WaitThenMark(trace, 0.5, "other"));
  ASSERT_EQ(trace.alive, 2);

  owner.StartSequence("blink", WaitThenMark(trace, 0.2, "second"));

  EXPECT_EQ(trace.alive, 2) << "the old frame and its locals are gone at once";
  EXPECT_TRUE(owner.IsSequenceRunning("blink"));
  Step(20, 0.1);
  EXPECT_THAT(trace.marks, ElementsAre("second@2", "other@5"));
  EXPECT_EQ(trace.alive, 0);
}

// One way to stop an owner's sequences, and how to undo it; restore is null where there is nothing
// to undo.
struct StopCase {
  const char* label;
  std::function<void(CallLog& owner)> stop;
  std::function<void(CallLog& owner)> restore;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.label; }

class Stopping : public Sequences, public ::testing::WithParamInterface<StopCase> {
 protected:
  // Remains -1 if OnDisable did not run, as with StopAllSequences, which leaves the component
  // enabled.
  int alive_at_disable_ = -1;  // what was alive when OnDisable ran
};

// Applies each way of stopping to a named and an unnamed sequence. The unnamed one cannot be asked
// for by name, so the alive count speaks for it.
TEST_P(Stopping, EndsTheSequenceAtOnceForGood) {
  Node* parent = MakeLogged("Parent");
  CallLog* owner = MakeLogged("Child", {"C"}, parent)->GetComponent<CallLog>();
  owner->StartSequence("tick", WaitThenMark(trace, 0.2, "tick"));
  owner->StartSequence(WaitThenMark(trace, 0.2, "unnamed"));
  Step(1, 0.1);
  // Records the count from inside OnDisable, which tells whether the frames were already freed by
  // then.
  owner->on_disable = [this](CallLog&) { alive_at_disable_ = trace.alive; };

  GetParam().stop(*owner);

  EXPECT_FALSE(owner->IsSequenceRunning("tick"));
  EXPECT_EQ(trace.alive, 0);
  if (alive_at_disable_ != -1) {
    EXPECT_EQ(alive_at_disable_, 0) << "sequences stop before OnDisable";
  }
  // Enabling the owner again must not revive its sequences; the five steps after it are longer
  // than the 0.2 they waited for.
  if (GetParam().restore) GetParam().restore(*owner);
  Step(5, 0.1);
  EXPECT_THAT(trace.marks, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Stopping,
    ::testing::Values(StopCase{"StopAllSequences", [](CallLog& c) { c.StopAllSequences(); }, nullptr},
                      StopCase{"disable the component", [](CallLog& c) { c.SetEnabled(false); },
                               [](CallLog& c) { c.SetEnabled(true); }},
                      StopCase{"deactivate its node", [](CallLog& c) { c.GetNode()->SetActive(false); },
                               [](CallLog& c) { c.GetNode()->SetActive(true); }},
                      StopCase{"deactivate the parent", [](CallLog& c) { c.GetNode()->Parent()->SetActive(false); },
                               [](CallLog& c) { c.GetNode()->Parent()->SetActive(true); }},
                      StopCase{"move under an inactive node",
                               [](CallLog& c) {
                                 Node* hidden = Node::Create("Hidden");
                                 // Deactivated before the move, so it is the change of parent
                                 // itself that makes the owner inactive.
                                 hidden->SetActive(false);
                                 c.GetNode()->SetParent(hidden);
                               },
                               [](CallLog& c) { c.GetNode()->Parent()->SetActive(true); }}),
    [](const auto& info) {
      std::string name;
      // Turns a label into a valid test name: "disable the component" becomes
      // "disable_the_component".
      for (char ch : std::string(info.param.label)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(Sequences, StopSequenceStopsOnlyThatName) {
  CallLog& owner = Owner();
  owner.StartSequence("a", WaitThenMark(trace, 0.2, "a"));
  owner.StartSequence("b", WaitThenMark(trace, 0.2, "b"));

  owner.StopSequence("a");

  EXPECT_FALSE(owner.IsSequenceRunning("a"));
  EXPECT_TRUE(owner.IsSequenceRunning("b"));
  Step(3, 0.1);
  EXPECT_THAT(trace.marks, ElementsAre("b@2"));
}

// Destroy takes effect only at the end of the frame, so both sequences still run right after the
// calls. One loses its whole node, the other just its component. The waits of 10 seconds cannot
// end by themselves in one step.
TEST_F(Sequences, DestroyStopsTheSequenceAtTheEndOfTheFrame) {
  CallLog& owner = Owner();
  owner.StartSequence("tick", WaitThenMark(trace, 10, "tick"));
  Node* other = MakeLogged("Other", {"B"});
  CallLog& component_owner = *other->GetComponent<CallLog>();
  component_owner.StartSequence("tock", WaitThenMark(trace, 10, "tock"));

  Destroy(owner.GetNode());
  Destroy(&component_owner);
  EXPECT_TRUE(owner.IsSequenceRunning("tick"));
  EXPECT_EQ(trace.alive, 2);
  Step();

  EXPECT_EQ(trace.alive, 0);
  EXPECT_THAT(trace.marks, IsEmpty());
}

Sequence Inner(Trace& trace, double seconds, bool fail) {
  Probe probe(trace);
  co_await Wait(seconds);
  // Thrown after the wait, so the failure comes up while the frame loop resumes the sequence and
  // not inside StartSequence.
  if (fail) throw std::runtime_error("inner failed");
  trace.Mark("inner done");
}

// Awaiting another sequence runs it as part of this one, and an exception it throws comes out of
// the co_await like one from a plain call.
Sequence Outer(Trace& trace, bool fail, bool catch_failure) {
  Probe probe(trace);
  trace.Mark("outer begin");
  if (catch_failure) {
    try {
      co_await Inner(trace, 0.2, fail);
    } catch (const std::exception& error) {
      trace.Mark(std::string("caught ") + error.what());
    }
  } else {
    co_await Inner(trace, 0.2, fail);
  }
  // The count should be 1 here, this sequence's own Probe: the inner frame is freed before its
  // parent goes on.
  trace.Mark("outer after, " + std::to_string(trace.alive) + " alive");
  co_await Wait(0.1);
  trace.Mark("outer done");
}

// Both bodies have begun when StartSequence returns, hence 2 alive. The inner wait of 0.2 ends in
// frame 2, the parent goes on in that same frame, and its 0.1 ends in frame 3.
TEST_F(Sequences, NestedSequenceRunsWithinItsParent) {
  Owner().StartSequence("outer", Outer(trace, false, false));
  EXPECT_EQ(trace.alive, 2);

  Step(5, 0.1);

  EXPECT_THAT(trace.marks, ElementsAre("outer begin@0", "inner done@2", "outer after, 1 alive@2", "outer done@3"));
  EXPECT_EQ(trace.alive, 0);
  EXPECT_FALSE(Owner().IsSequenceRunning("outer"));
}

// A failure the parent catches is its own business: nothing goes to the error output and the
// parent runs to its end.
TEST_F(Sequences, NestedFailureReachesTheParent) {
  Owner().StartSequence("outer", Outer(trace, true, true));

  testing::internal::CaptureStderr();
  Step(5, 0.1);
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(trace.marks,
              ElementsAre("outer begin@0", "caught inner failed@2", "outer after, 1 alive@2", "outer done@3"));
  EXPECT_THAT(errors, IsEmpty());
}

// The failure ends the outer sequence but neither its sibling nor its owner: "other" still ends in
// frame 4, and the owner gets all five Updates.
TEST_F(Sequences, UncaughtNestedFailureIsReportedAndEndsTheSequenceOnly) {
  CallLog& owner = Owner();
  owner.StartSequence("outer", Outer(trace, true, false));
  owner.StartSequence("other", WaitThenMark(trace, 0.4, "other"));
  // Empties the log so that the count of Updates at the end covers just the five steps below.
  TakeLog();

  testing::internal::CaptureStderr();
  Step(5, 0.1);
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(errors, HasSubstr("error: sequence \"outer\" of CallLog on Root: inner failed"));
  EXPECT_THAT(trace.marks, ElementsAre("outer begin@0", "other@4"));
  EXPECT_FALSE(owner.IsSequenceRunning("outer"));
  EXPECT_EQ(trace.alive, 0);
  EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "A.Update"), 5);
}

Sequence FailsAtOnce() {
  throw std::runtime_error("failed before waiting");
  // Never reached, but it makes this function a coroutine. Without it the exception would leave
  // the call itself, before StartSequence had a sequence to report on.
  co_return;
}

// The body runs inside StartSequence up to its first wait. A failure there is reported under the
// sequence's name and does not reach the caller.
TEST_F(Sequences, FailureBeforeTheFirstWaitIsReportedByStartSequence) {
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW(Owner().StartSequence("eager", FailsAtOnce()));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("sequence \"eager\" of CallLog on Root: failed before waiting"));
  EXPECT_FALSE(Owner().IsSequenceRunning("eager"));
}

Sequence StopsItself(CallLog& owner, Trace& trace) {
  Probe probe(trace);
  co_await NextFrame();
  // The sequence is running at this point, so its frame cannot be freed yet. The rest of the step
  // still runs, and the next co_await ends it.
  owner.StopSequence("self");
  trace.Mark("rest of the step");
  co_await NextFrame();
  trace.Mark("never");
}

TEST_F(Sequences, SequenceStoppingItselfEndsAtItsNextWait) {
  Owner().StartSequence("self", StopsItself(Owner(), trace));

  Step(4);

  EXPECT_THAT(trace.marks, ElementsAre("rest of the step@1"));
  EXPECT_EQ(trace.alive, 0);
  EXPECT_FALSE(Owner().IsSequenceRunning("self"));
}

// Disables the owner from a nested sequence and then either returns at once or waits again, which
// decides whether the parent gets another turn.
Sequence DisablesOwner(CallLog& owner, Trace& trace, bool finish_after) {
  Probe probe(trace);
  co_await NextFrame();
  owner.SetEnabled(false);
  if (finish_after) co_return;
  co_await Wait(0.1);
  trace.Mark("never inner");
}

Sequence AroundDisablesOwner(CallLog& owner, Trace& trace, bool finish_after) {
  Probe probe(trace);
  co_await DisablesOwner(owner, trace, finish_after);
  trace.Mark("parent goes on to its next wait");
  co_await NextFrame();
  trace.Mark("never outer");
}

// If the nested sequence waits again, the whole chain ends at that wait and the parent marks
// nothing. If it returns, the parent goes on within the same step and ends at its own next wait.
TEST_F(Sequences, NestedStepDisablingItsOwnComponentEndsTheSequence) {
  for (bool finish_after : {false, true}) {
    SCOPED_TRACE(finish_after ? "the nested sequence ends right after" : "the nested sequence waits again");
    trace.marks.clear();
    // A new owner for each pass, since the previous one has been disabled and could not start a
    // sequence.
    CallLog& owner = *MakeLogged(finish_after ? "Finishing" : "Waiting", {"W"})->GetComponent<CallLog>();
    owner.StartSequence("work", AroundDisablesOwner(owner, trace, finish_after));
    TakeLog();

    Step(4);

    EXPECT_THAT(TakeLog(), ::testing::Contains("W.OnDisable"));
    if (finish_after) {
      // The step that disables the owner is the first of the four just run: in the second pass the
      // count is 8, so it was frame 5.
      const std::string step_frame = std::to_string(Time::FrameCount() - 3);
      EXPECT_THAT(trace.marks, ElementsAre("parent goes on to its next wait@" + step_frame));
    } else {
      EXPECT_THAT(trace.marks, IsEmpty());
    }
    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(owner.IsSequenceRunning("work"));
  }
}

// Replaces itself under its own name in rounds 1 and 2, so these end at their second wait. Round 3
// has no successor and does reach its "never" mark.
Sequence RestartsItself(CallLog& owner, Trace& trace, int round) {
  Probe probe(trace);
  co_await NextFrame();
  trace.Mark("round " + std::to_string(round));
  if (round < 3) owner.StartSequence("loop", RestartsItself(owner, trace, round + 1));
  co_await NextFrame();
  trace.Mark("never " + std::to_string(round));
}

TEST_F(Sequences, SequenceRestartingItsOwnNameFromAStep) {
  Owner().StartSequence("loop", RestartsItself(Owner(), trace, 1));

  Step(3);
  EXPECT_THAT(trace.marks, ElementsAre("round 1@1", "round 2@2", "round 3@3"));
  // Only round 3 is still suspended; the frames of the two rounds before it are already freed.
  EXPECT_EQ(trace.alive, 1);
  Step();
  EXPECT_THAT(trace.marks, ElementsAre("round 1@1", "round 2@2", "round 3@3", "never 3@4"));
  EXPECT_EQ(trace.alive, 0);
}

struct InactiveCase {
  const char* label;
  std::function<void(CallLog& owner)> make_inactive;
};

void PrintTo(const InactiveCase& c, std::ostream* out) { *out << c.label; }

class InactiveOwner : public Sequences, public ::testing::WithParamInterface<InactiveCase> {};

// An inactive owner makes StartSequence report and return without running any of the body, so even
// "ran" is missing. The further steps show that the start is refused and not merely put off.
TEST_P(InactiveOwner, StartSequenceReportsAndDoesNotRun) {
  CallLog& owner = Owner();
  GetParam().make_inactive(owner);

  testing::internal::CaptureStderr();
  owner.StartSequence("idle", MarkAtOnce(trace, Probe(trace)));
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(errors, HasSubstr("sequence \"idle\" of CallLog on Root: cannot start: the component is not active "
                                "and enabled"));
  EXPECT_THAT(trace.marks, IsEmpty());
  EXPECT_EQ(trace.alive, 0) << "the unstarted frame is freed";
  EXPECT_FALSE(owner.IsSequenceRunning("idle"));
  Step(3);
  EXPECT_THAT(trace.marks, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Owners, InactiveOwner,
                         ::testing::Values(InactiveCase{"disabled", [](CallLog& c) { c.SetEnabled(false); }},
                                           InactiveCase{"inactive node",
                                                        [](CallLog& c) { c.GetNode()->SetActive(false); }}));

TEST_F(Sequences, EndingTheRuntimeFreesSuspendedSequences) {
  Owner().StartSequence("long", WaitThenMark(trace, 100, "never"));
  Owner().StartSequence("nested", Outer(trace, false, false));
  Step();
  // One Probe for "long", and two for "nested", whose parent and inner sequence are both
  // suspended.
  ASSERT_EQ(trace.alive, 3);

  // Ends the runtime early so that the count can be checked inside the test. GoogleTest calls
  // TearDown again after the body, so it must bear a second call.
  TearDown();

  EXPECT_EQ(trace.alive, 0);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Starts its sequence in Awake, as services ported from other engines do.
class StartsInAwake final : public Component {
 public:
  explicit StartsInAwake(Trace& trace) : trace_(trace) {}
  // The trace is kept by reference and passed on to the sequence, so it has to exist for as long
  // as the wait may still resume.
  void Awake() override { StartSequence("wait", WaitThenMark(trace_, 0.1, "awake sequence")); }

 private:
  Trace& trace_;
};

// Runs on a Runtime of its own, without the fixture. The wait begins while the component is being
// added, in frame 0, so two frames of 0.05 reach its 0.1 and the mark falls in frame 2.
TEST(SequenceInAwakeTest, StartsFromAwakeOnAnActiveNode) {
  Runtime runtime;
  Trace trace;
  Node* node = Node::Create("Service");
  node->AddComponent<StartsInAwake>(trace);
  for (int i = 0; i < 10; ++i) runtime.RunFrame(0.05);
  EXPECT_THAT(trace.marks, ElementsAre("awake sequence@2"));
  EXPECT_EQ(trace.alive, 0);
}

}  // namespace
}  // namespace platform
