#include "platform/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/failure.h"

namespace platform {

TweenState::TweenState(double one_loop, Ease curve) : duration(one_loop), ease(curve) {}

TweenState::~TweenState() = default;

double TweenState::FullDuration() const {
  if (duration <= 0) return delay;
  if (Endless()) return std::numeric_limits<double>::infinity();
  return delay + duration * loops;
}

bool TweenState::IsEnded() const {
  for (const TweenState* state = this; state; state = state->parent) {
    if (state->ended) return true;
  }
  return false;
}

// A tween without length is at its end as soon as it starts, loops or not.
bool TweenState::AtEnd(double run) const { return duration <= 0 || (!Endless() && run >= duration * loops); }

void TweenState::Locate(double run, int64_t& loop, double& fraction) const {
  if (AtEnd(run)) {
    loop = Endless() ? 0 : loops - 1;
    fraction = 1;
    return;
  }
  const double loops_run = run / duration;
  // Within the first loop (most tweens, most of the time) the fraction is
  // that quotient: the same figure the general case below computes.
  if (loops_run < 1) {
    loop = 0;
    fraction = std::clamp(loops_run, 0.0, 1.0);
    return;
  }
  loop = static_cast<int64_t>(std::floor(loops_run));
  fraction = std::clamp((run - static_cast<double>(loop) * duration) / duration, 0.0, 1.0);
}

void TweenState::Report(std::function<void()>& callback, const char* where) {
  if (!callback) return;
  // Moved out while it runs, so a callback that replaces itself does not
  // destroy the function it is running in.
  std::function<void()> running = std::move(callback);
  RunGuarded(where, running);
  if (!callback) callback = std::move(running);
}

void TweenState::GotoPosition(double position, bool quiet) {
  position_ = position;
  if (TargetGone()) {
    target_lost_ = true;
    return;
  }
  const double run = position - delay;
  if (!started_) {
    if (run < 0) return;
    if (!Startup()) {
      target_lost_ = true;
      return;
    }
    started_ = true;
  }
  int64_t loop = 0;
  double fraction = 0;
  Locate(std::max(run, 0.0), loop, fraction);
  Evaluate(loop, fraction, quiet);
  if (target_lost_ || IsEnded()) return;
  if (!quiet) Report(on_update, "tween update callback");
  const bool at_end = run >= 0 && AtEnd(run);
  if (!at_end) {
    complete_reported_ = false;
    return;
  }
  if (complete_reported_ || IsEnded()) return;
  complete_reported_ = true;
  if (!quiet) Report(on_complete, "tween completion callback");
}

void TweenState::Advance(double seconds) {
  ticked = true;
  GotoPosition(position_ + seconds);
  if (target_lost_ || (started_ && AtEnd(position_ - delay))) ended = true;
}

void TweenState::CompleteNow() {
  if (IsEnded()) return;
  if (!started_) {
    if (TargetGone() || !Startup()) {
      ended = true;
      return;
    }
    started_ = true;
  }
  int64_t loop = 0;
  double fraction = 0;
  if (Endless() && duration > 0) {
    Locate(std::max(position_ - delay, 0.0), loop, fraction);
    // A there-and-back loop pair ends where it began.
    if (loop_type == LoopType::Yoyo && loop % 2 == 0) ++loop;
    position_ = delay + static_cast<double>(loop + 1) * duration;
  } else {
    loop = Endless() ? 0 : loops - 1;
    position_ = FullDuration();
  }
  Evaluate(loop, 1.0, false);
  if (!target_lost_ && !IsEnded()) {
    Report(on_update, "tween update callback");
    if (!complete_reported_ && !IsEnded()) {
      complete_reported_ = true;
      Report(on_complete, "tween completion callback");
    }
  }
  ended = true;
}

}  // namespace platform
