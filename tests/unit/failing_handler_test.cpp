// A component call that throws is reported on standard error and the frame goes on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using FailingHandler = RuntimeFixture;

// Makes component calls, posted work and a frame hook throw, and checks that each failure becomes
// a line on standard error while the rest of the frame still runs. The tests hand a throwing
// function to the code under test, capture standard error around Step, and compare both the error
// text and the order of calls that TakeLog returns.
void Throw(CallLog&) { throw std::runtime_error("boom"); }

TEST_F(FailingHandler, UpdateThatThrowsIsReportedAndTheOthersStillRun) {
  Node* root = MakeLogged("Root", {"A"});
  Node* panel = MakeLogged("Panel", {"B", "C"}, root);
  // Index 0 is B, so C on the same node and D under another root both come after the failing call.
  panel->GetComponents<CallLog>()[0]->on_update = Throw;
  MakeLogged("Other", {"D"});
  Step();
  // Drops the start-up calls, so that the loop below sees only whole, regular frames.
  TakeLog();

  // The second frame shows that a component that threw stays enabled: B is called and reported
  // again.
  for (int frame = 0; frame < 2; ++frame) {
    testing::internal::CaptureStderr();
    Step();
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(errors, "error: CallLog.Update on Root/Panel: boom\n");
    EXPECT_THAT(TakeLog(), ElementsAre("A.Update", "B.Update", "C.Update", "D.Update", "A.LateUpdate", "B.LateUpdate",
                                       "C.LateUpdate", "D.LateUpdate"));
  }
}

TEST_F(FailingHandler, EveryLifecycleCallIsGuarded) {
  auto node = Detached("Fragile", {"F", "G"});
  CallLog* fragile = node->GetComponents<CallLog>()[0];
  fragile->on_awake = fragile->on_enable = fragile->on_start = fragile->on_late_update = fragile->on_disable =
      fragile->on_destroy = Throw;

  testing::internal::CaptureStderr();
  // The reference does not keep the node alive, so it can show further down that the node is gone.
  Ref<Node> ref(Attach(std::move(node)));
  Step();
  // Destruction waits for the next Step: the expected log has one more Update and LateUpdate for
  // both components before OnDisable and OnDestroy.
  Destroy(ref.Get());
  Step();
  const std::string errors = testing::internal::GetCapturedStderr();

  for (const char* call : {"Awake", "OnEnable", "Start", "LateUpdate", "OnDisable", "OnDestroy"}) {
    EXPECT_THAT(errors, HasSubstr(std::string("error: CallLog.") + call + " on Fragile: boom\n"));
  }
  EXPECT_FALSE(ref) << "a throwing OnDestroy does not keep the node";
  EXPECT_THAT(TakeLog(), ElementsAre("F.Awake", "F.OnEnable", "G.Awake", "G.OnEnable", "F.Start", "G.Start", "F.Update",
                                     "G.Update", "F.LateUpdate", "G.LateUpdate",              //
                                     "F.Update", "G.Update", "F.LateUpdate", "G.LateUpdate",  //
                                     "F.OnDisable", "G.OnDisable", "F.OnDestroy", "G.OnDestroy"));
}

TEST_F(FailingHandler, PostedWorkAndHooksAreGuardedToo) {
  MakeLogged("Root", {"A"});
  // The label given to Post opens the error line, while a hook has no label of its own and is
  // reported as "frame hook".
  runtime().MainQueue().Post("weather reply", [] { throw std::runtime_error("bad reply"); });
  runtime().AddFrameHook(FramePhase::LateUpdate, [] { throw std::logic_error("bad tween"); });
  TakeLog();

  testing::internal::CaptureStderr();
  Step();
  const std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_THAT(errors, HasSubstr("error: weather reply: bad reply\n"));
  EXPECT_THAT(errors, HasSubstr("error: frame hook: bad tween\n"));
  EXPECT_THAT(TakeLog(), ElementsAre("A.Start", "A.Update", "A.LateUpdate"));
}

}  // namespace
}  // namespace platform
