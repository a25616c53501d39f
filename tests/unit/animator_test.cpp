// The animator: bool flags and their notifications, normalised time that
// wraps or stops, states driven by a parameter, and transitions on flags.

#include "platform/ui/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/time.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

// The defaults give a one-second looping state that leads nowhere, so a test names only what
// matters to it.
AnimatorState MakeState(std::string name, float length = 1, bool loop = true, std::string next = {}) {
  AnimatorState state;
  state.name = std::move(name);
  state.length = length;
  state.loop = loop;
  state.next = std::move(next);
  return state;
}

// An empty source name stands for any state. The last argument is the flag value that fires the
// transition, so false means "when the flag is off".
AnimatorTransition MakeTransition(std::string from, std::string to, std::string condition, bool when = true) {
  AnimatorTransition transition;
  transition.from = std::move(from);
  transition.to = std::move(to);
  transition.condition = std::move(condition);
  transition.when = when;
  return transition;
}

TEST(AnimatorTest, BoolFlagsReadFalseUntilSetAndTellOnlyChanges) {
  Animator animator;
  std::vector<std::string> changes;
  animator.bool_changed.AddListener(
      [&](const std::string& name, bool value) { changes.push_back(name + "=" + (value ? "true" : "false")); });
  EXPECT_FALSE(animator.GetBool("play"));
  animator.SetBool("idle", false);  // unset already reads false
  animator.SetBool("play", true);
  // Setting the same value again is silent. Of the four SetBool calls in this test only two change
  // what is read, so only two are told.
  animator.SetBool("play", true);
  EXPECT_TRUE(animator.GetBool("play"));
  animator.SetBool("play", false);
  EXPECT_FALSE(animator.GetBool("play"));
  EXPECT_EQ(changes, (std::vector<std::string>{"play=true", "play=false"}));
  EXPECT_EQ(animator.GetFloat("NormalizedTime"), 0);
  animator.SetFloat("NormalizedTime", 0.4f);
  EXPECT_FLOAT_EQ(animator.GetFloat("NormalizedTime"), 0.4f);
}

TEST(AnimatorTest, NormalisedTimeWrapsWhenLoopingAndStopsAtTheEndOtherwise) {
  const struct {
    bool loop;
    float length, state_speed, animator_speed, start, seconds;
    float expected;
  } cases[] = {
      {true, 2, 1, 1, 0, 1, 0.5f},           // half the length
      {true, 2, 1, 1, 0, 2.5f, 0.25f},       // past the end: wraps
      {true, 1, 2, 1, 0, 0.25f, 0.5f},       // the state's speed
      {true, 1, 1, 0.5f, 0, 0.5f, 0.25f},    // the animator's speed
      {true, 1, -1, 1, 0.5f, 0.75f, 0.75f},  // backwards wraps too
      {false, 1, 1, 1, 0, 1.5f, 1},          // stops at the end
      {false, 1, 1, 1, 0.25f, 0.5f, 0.75f},  // from where Play put it
      {false, 0, 1, 1, 0, 0.01f, 1},         // no length: over at once
  };
  // The expected time is the start plus seconds times both speeds, divided by the length, then
  // wrapped or clamped. 2.5 s over a length of 2 is 1.25 and wraps to 0.25; 0.5 less 0.75 is -0.25
  // and wraps to 0.75.
  for (const auto& c : cases) {
    Animator animator;
    animator.states = {MakeState("Run", c.length, c.loop)};
    animator.states[0].speed = c.state_speed;
    animator.speed = c.animator_speed;
    animator.Play("Run", c.start);
    animator.Advance(c.seconds);
    EXPECT_NEAR(animator.NormalizedTime(), c.expected, 1e-5)
        << "loop " << c.loop << " length " << c.length << " after " << c.seconds << " s";
    EXPECT_GE(animator.NormalizedTime(), 0);
    EXPECT_LE(animator.NormalizedTime(), 1);
  }
  Animator looping;
  looping.states = {MakeState("Run")};
  // Play wraps its start as well, so 1.25 begins at 0.25. The further 0.75 makes exactly one turn,
  // which has to read as 0.
  looping.Play("Run", 1.25f);
  EXPECT_FLOAT_EQ(looping.NormalizedTime(), 0.25f);
  looping.Advance(0.75f);
  EXPECT_LT(looping.NormalizedTime(), 1) << "a whole turn lands on 0, not 1";
}

TEST(AnimatorTest, AStateEndsOnceThenGoesOnToItsNext) {
  Animator animator;
  animator.states = {MakeState("Shoot", 0.5f, false, "Idle"), MakeState("Idle")};
  std::vector<std::string> log;
  animator.state_entered.AddListener([&](const std::string& state) { log.push_back("enter " + state); });
  animator.state_finished.AddListener([&](const std::string& state) { log.push_back("finish " + state); });
  animator.Play("Shoot");
  animator.Advance(0.3f);
  EXPECT_TRUE(animator.IsInState("Shoot"));
  // 0.6 s in all passes the 0.5 s length. Idle starts at exactly 0: the 0.1 s left over is not
  // carried into the next state.
  animator.Advance(0.3f);
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_EQ(animator.NormalizedTime(), 0);
  // Idle loops, so running on adds no finish entry to the log.
  animator.Advance(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Shoot", "finish Shoot", "enter Idle"}));

  animator.states = {MakeState("Hold", 0.5f, false)};
  log.clear();
  animator.Play("Hold");
  // 1.2 s runs far past the end of a state with no next one. It is told finished once and not on
  // each later step.
  for (int i = 0; i < 3; ++i) animator.Advance(0.4f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Hold", "finish Hold"})) << "told once, then it stays at 1";
  EXPECT_EQ(animator.NormalizedTime(), 1);
  // A name missing from the states is a programming error and is not ignored.
  EXPECT_THROW(animator.Play("Missing"), ProgrammingError);
}

TEST(AnimatorTest, AStateWithATimeParameterFollowsIt) {
  Animator animator;
  animator.states = {MakeState("Show", 1, false)};
  animator.states[0].time_parameter = "NormalizedTime";
  animator.SetFloat("NormalizedTime", 0.3f);
  animator.Play("Show");
  // Ten seconds would finish this one-second state many times over if time still moved it.
  animator.Advance(10);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.3f) << "time does not move it";
  // The new value is read back without an Advance between, so the parameter is used directly. It
  // is clamped too: 7 reads as 1.
  animator.SetFloat("NormalizedTime", 0);
  EXPECT_EQ(animator.NormalizedTime(), 0);
  animator.SetFloat("NormalizedTime", 7);
  EXPECT_EQ(animator.NormalizedTime(), 1);
}

class AnimatorFrameTest : public RuntimeFixture {};

TEST_F(AnimatorFrameTest, AFlagPlaysAShowcaseThatReturnsToIdleOnGameTime) {
  auto node = std::make_unique<Node>("Gun");
  // The pointer stays valid after the node is moved into the tree, since only ownership of the
  // node changes hands.
  Animator* animator = node->AddComponent<Animator>();
  animator->states = {MakeState("Idle"), MakeState("Play", 0.5f, false, "Idle")};
  animator->transitions = {MakeTransition("Idle", "Play", "play")};
  animator->default_state = "Idle";
  std::vector<std::string> entered;
  animator->state_entered.AddListener([&](const std::string& state) { entered.push_back(state); });
  Attach(std::move(node));
  EXPECT_TRUE(animator->IsInState("Idle"));

  animator->SetBool("play", true);
  Step();
  EXPECT_TRUE(animator->IsInState("Play"));
  // Cleared while Play is still running. Left on, the flag would send Idle straight back to Play
  // as soon as it returned.
  animator->SetBool("play", false);
  // With the step above this makes 15 frames of 1/60 s, or 0.25 s, which is half of the state's
  // 0.5 s length.
  Step(14);  // entered and ran on the first frame: 0.25 s in all
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-4);
  // At half speed 32 frames give about 0.27 s of game time, just enough for the remaining 0.25 s.
  // On real time the state would have ended in half as many frames.
  Time::SetTimeScale(0.5f);
  Step(32);  // a little more than 0.25 s of game time
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Play", "Idle"}));

  // Showing the node again starts over in the default state; the flags stay.
  animator->SetBool("held", true);
  animator->Play("Play");
  // Hiding and showing the node drops the running state without going through a transition, which
  // is why Play does not have to finish first.
  animator->GetNode()->SetActive(false);
  animator->GetNode()->SetActive(true);
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->GetBool("held"));
}

TEST_F(AnimatorFrameTest, AnyStateTransitionsDoNotRestartTheStateTheyLeadTo) {
  auto node = std::make_unique<Node>("Gun");
  Animator* animator = node->AddComponent<Animator>();
  animator->states = {MakeState("Idle"), MakeState("Glow")};
  // The pair follows one flag both ways from any state. While the flag is on, the first condition
  // stays true in every frame, including those already spent in Glow.
  animator->transitions = {MakeTransition("", "Glow", "glow"), MakeTransition("", "Idle", "glow", false)};
  Attach(std::move(node));
  animator->SetBool("glow", true);
  Step(30);  // enters on the first frame and runs from it: half a second
  EXPECT_TRUE(animator->IsInState("Glow"));
  // 30 frames are 0.5 s of a one-second state. If the transition fired again each frame, the time
  // would stay near 0.
  EXPECT_NEAR(animator->NormalizedTime(), 0.5, 1e-4);
  animator->SetBool("glow", false);
  Step();
  EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace platform
