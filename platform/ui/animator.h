#pragma once
// A small animation controller: named bool and float parameters, named
// states each with a normalised time (0 at its start, 1 at its end) that
// runs on game time, and transitions between states on bool parameters.
// It moves nothing itself; the components that show an animation listen to
// its notifications and read its state and time.
//
// A state lasts `length` seconds at speed 1 (the state's speed times the
// animator's). A looping state wraps its time back into [0, 1); one that does
// not loop stops at 1, tells `state_finished` and then enters `next` if it
// names a state. A state with a `time_parameter` does not run by itself: its
// time is that float parameter (wrapped or clamped the same way).
//
// Each frame, before time moves on, the first transition whose bool
// parameter has its `when` value and whose `from` is the current state (or
// empty: any state) enters its `to` state from time 0; a transition into the
// current state does nothing. Enabling the animator enters `default_state`
// (or the first state); parameters keep their values.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/signal.h"

namespace platform {

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds
  float speed = 1;
  bool loop = true;
  std::string next;            // entered when a state that does not loop ends
  std::string time_parameter;  // a float parameter that is the state's time

  static constexpr auto Fields() {
    return FieldList(FieldOf("name", &AnimatorState::name), FieldOf("length", &AnimatorState::length),
                     FieldOf("speed", &AnimatorState::speed), FieldOf("loop", &AnimatorState::loop),
                     FieldOf("next", &AnimatorState::next), FieldOf("time_parameter", &AnimatorState::time_parameter));
  }
  friend bool operator==(const AnimatorState&, const AnimatorState&) = default;
};

struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::string condition;  // a bool parameter
  bool when = true;

  static constexpr auto Fields() {
    return FieldList(FieldOf("from", &AnimatorTransition::from), FieldOf("to", &AnimatorTransition::to),
                     FieldOf("condition", &AnimatorTransition::condition), FieldOf("when", &AnimatorTransition::when));
  }
  friend bool operator==(const AnimatorTransition&, const AnimatorTransition&) = default;
};

class Animator : public Component {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string default_state;
  float speed = 1;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("states", &Animator::states), platform::FieldOf("transitions", &Animator::transitions),
        platform::FieldOf("default_state", &Animator::default_state), platform::FieldOf("speed", &Animator::speed));
  }

  // Parameters; one never set reads false or 0.
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // Enters a state at a normalised time. Throws ProgrammingError for a state
  // the animator does not have.
  void Play(const std::string& state, float normalized_time = 0);
  // Empty before any state was entered.
  const std::string& CurrentState() const { return current_; }
  bool IsInState(const std::string& state) const { return !current_.empty() && current_ == state; }
  // Of the current state; 0 without one.
  float NormalizedTime() const;

  // Runs the transitions, then moves the current state's time on by `seconds`.
  void Advance(float seconds);

  // A bool parameter changed value: its name and new value.
  Signal<const std::string&, bool> bool_changed;
  // A state was entered (also again, by Play).
  Signal<const std::string&> state_entered;
  // A state that does not loop reached its end.
  Signal<const std::string&> state_finished;

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorState* FindState(const std::string& name) const;
  const AnimatorState& Current() const;
  void Enter(const AnimatorState& state, float normalized_time);
  void RunTransitions();

  std::unordered_map<std::string, bool> bools_;
  std::unordered_map<std::string, float> floats_;
  std::string current_;
  float time_ = 0;
  bool finished_ = false;
};

}  // namespace platform
