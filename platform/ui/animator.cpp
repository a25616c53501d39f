/*
 * Runs a state machine over named states: each step first tries the transitions, then moves or
 * reads the current state's time, and reports the end of a state that does not loop once per
 * entry. The current state is kept by name and looked up on each use, so that name must stay in
 * the state list. Every entry goes through Enter, which notifies listeners; they may enter yet
 * another state before the call returns.
 */
#include "platform/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/failure.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

float Wrap(float time) {
  const float wrapped = time - std::floor(time);
  // A value a hair below a whole number can round up to 1.
  return wrapped >= 1 ? 0 : wrapped;
}

float Fit(const AnimatorState& state, float time) { return state.loop ? Wrap(time) : std::clamp(time, 0.0f, 1.0f); }

}  // namespace

void Animator::SetBool(const std::string& name, bool value) {
  const auto [entry, added] = bools_.try_emplace(name, value);
  // A parameter never set reads false, so setting it false is no change.
  const bool changed = added ? value : entry->second != value;
  entry->second = value;
  if (changed) bool_changed.Invoke(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }

float Animator::GetFloat(const std::string& name) const {
  const auto found = floats_.find(name);
  return found == floats_.end() ? 0.0f : found->second;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const AnimatorState& state : states) {
    if (state.name == name) return &state;
  }
  return nullptr;
}

const AnimatorState& Animator::Current() const {
  const AnimatorState* state = FindState(current_);
  if (!state) throw ProgrammingError("animator state \"" + current_ + "\" is gone");
  return *state;
}

void Animator::Play(const std::string& state, float normalized_time) {
  const AnimatorState* found = FindState(state);
  if (!found) throw ProgrammingError("animator has no state \"" + state + "\"");
  Enter(*found, normalized_time);
}

void Animator::Enter(const AnimatorState& state, float normalized_time) {
  current_ = state.name;
  finished_ = false;
  time_ = Fit(state, normalized_time);
  // A driven state starts at its parameter's value, not at the one asked for.
  if (!state.time_parameter.empty()) time_ = Fit(state, GetFloat(state.time_parameter));
  const std::string entered = current_;  // a listener may enter another state
  state_entered.Invoke(entered);
}

// A driven state is computed from its parameter here, so a SetFloat shows at once instead of after
// the next Advance.
float Animator::NormalizedTime() const {
  if (current_.empty()) return 0;
  const AnimatorState& state = Current();
  return state.time_parameter.empty() ? time_ : Fit(state, GetFloat(state.time_parameter));
}

void Animator::RunTransitions() {
  for (const AnimatorTransition& transition : transitions) {
    if (!transition.from.empty() && transition.from != current_) continue;
    // An unset parameter reads false, so a transition whose `when` is false can fire before
    // anything sets its parameter.
    if (GetBool(transition.condition) != transition.when) continue;
    // Returning, not continuing, lets a match on the current state hold it there: later
    // transitions are not tried.
    if (transition.to == current_) return;
    Play(transition.to);
    return;
  }
}

void Animator::Advance(float seconds) {
  RunTransitions();
  if (current_.empty()) return;
  const AnimatorState& state = Current();
  if (!state.time_parameter.empty()) {
    time_ = Fit(state, GetFloat(state.time_parameter));
  } else if (state.length > 0) {
    // With length 2, state speed 2 and animator speed 1, 0.5 seconds moves the time from 0.25 to
    // 0.75.
    const float moved = time_ + seconds * speed * state.speed / state.length;
    time_ = Fit(state, moved);
  } else {
    time_ = state.loop ? 0 : 1;  // a state without length is over as soon as it runs
  }
  // Time stays at 1 after the end, so finished_ keeps the notification from repeating each frame;
  // Enter clears it.
  if (state.loop || finished_ || time_ < 1) return;
  finished_ = true;
  // Both names are copied because a listener may change the state list, which would leave `state`
  // dangling.
  const std::string ended = state.name;
  const std::string next = state.next;
  state_finished.Invoke(ended);
  // If a listener has already entered a different state, that choice wins over `next`.
  if (!next.empty() && current_ == ended) Play(next);
}

void Animator::OnEnable() {
  if (states.empty()) return;
  if (default_state.empty()) {
    Enter(states.front(), 0);
  } else {
    Play(default_state);
  }
}

void Animator::Update() { Advance(Time::DeltaTime()); }

}  // namespace platform
