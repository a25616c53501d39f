/*
 * Plays a sorted list of tweens and callbacks by moving a playhead over it. Items are placed while
 * the sequence is still open, and duration grows to cover them. Once it runs, Evaluate turns loop
 * and fraction into a time, walks pass by pass from the stored pass_loop_ and pass_time_ to that
 * point, and hands each stretch to MoveTimeline, which positions tweens and fires callbacks. A
 * callback may end the sequence midway, so the walking loops keep checking IsEnded.
 */
#include "platform/tween/sequence_state.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/failure.h"

namespace platform {

SequenceState::SequenceState() : TweenState(0, Ease::Linear) {}

void SequenceState::CheckOpen(const char* what) const {
  if (ticked || parent) {
    throw ProgrammingError(std::string(what) + ": a sequence can only be filled before it starts running");
  }
}

void SequenceState::AddEntry(Entry entry) {
  if (!std::isfinite(entry.at) || entry.at < 0) {
    throw ProgrammingError("sequence time " + std::to_string(entry.at) + " is not a time >= 0");
  }
  // upper_bound lands behind entries of equal time, which keeps insertion order: with entries at
  // 0, 1 and 1, a new one at 1 goes to index 3.
  const auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                      [](double at, const Entry& existing) { return at < existing.at; });
  const double end = entry.at + (entry.tween ? entry.tween->FullDuration() : 0);
  entries_.insert(after, std::move(entry));
  duration = std::max(duration, end);
}

void SequenceState::Insert(double at, std::shared_ptr<TweenState> tween) {
  CheckOpen("adding a tween");
  if (!tween || tween->IsEnded()) throw ProgrammingError("cannot add an empty or finished tween to a sequence");
  if (tween->parent) throw ProgrammingError("the tween is in a sequence already");
  if (tween->ticked) throw ProgrammingError("the tween runs already; add tweens to a sequence when they are made");
  if (tween->Endless()) throw ProgrammingError("an endless tween cannot be part of a sequence");
  for (const TweenState* state = this; state; state = state->parent) {
    if (state == tween.get()) throw ProgrammingError("a sequence cannot contain itself");
  }
  tween->parent = this;
  last_insert_time_ = at;
  AddEntry(Entry{at, std::move(tween), {}});
}

void SequenceState::InsertCallback(double at, std::function<void()> callback) {
  CheckOpen("adding a callback");
  if (!callback) throw ProgrammingError("sequence callback is empty");
  AddEntry(Entry{at, nullptr, std::move(callback)});
}

void SequenceState::AppendInterval(double seconds) {
  CheckOpen("adding an interval");
  if (!std::isfinite(seconds) || seconds < 0) {
    throw ProgrammingError("sequence interval " + std::to_string(seconds) + " is not a time >= 0");
  }
  duration += seconds;
}

// With duration 4 and a Linear ease, fraction 0.25 of a backward loop gives t = 0.75 and time 3.
// The clamp holds the playhead on the timeline when an ease overshoots 0 or 1.
double SequenceState::TimeAt(int64_t loop, double fraction) const {
  const double t = LoopRunsBackwards(loop) ? 1 - fraction : fraction;
  const double warped = t <= 0 ? 0 : t >= 1 ? 1 : EaseAt(ease, static_cast<float>(t));
  return std::clamp(warped, 0.0, 1.0) * duration;
}

void SequenceState::Evaluate(int64_t loop, double fraction, bool quiet) {
  const double target_time = TimeAt(loop, fraction);
  bool fresh_pass = false;
  if (pass_loop_ < 0) {
    pass_loop_ = 0;
    pass_time_ = 0;
    fresh_pass = true;
  }
  const bool restart = loop_type == LoopType::Restart;
  // Forward through loop ends (the normal case) ...
  while (pass_loop_ < loop && !IsEnded()) {
    MoveTimeline(pass_time_, PassEnd(pass_loop_), fresh_pass, quiet);
    fresh_pass = false;
    ++pass_loop_;
    if (restart) {
      // Rewinds quietly to the start; the next pass is then fresh, so callbacks at time 0 fire
      // again.
      MoveTimeline(duration, 0, false, true);
      fresh_pass = true;
    }
    pass_time_ = PassStart(pass_loop_);
  }
  // ... or back through loop starts, when an enclosing sequence runs backwards.
  while (pass_loop_ > loop && !IsEnded()) {
    MoveTimeline(pass_time_, PassStart(pass_loop_), false, quiet);
    --pass_loop_;
    // Puts the tweens quietly into their end state first, so the backward move through the earlier
    // pass has something to unwind.
    if (restart) MoveTimeline(0, duration, true, true);
    pass_time_ = PassEnd(pass_loop_);
  }
  if (IsEnded()) return;
  MoveTimeline(pass_time_, target_time, fresh_pass, quiet);
  pass_time_ = target_time;
}

void SequenceState::MoveTimeline(double from, double to, bool include_start, bool quiet) {
  if (to >= from) {
    for (size_t i = 0; i < entries_.size() && !IsEnded(); ++i) {
      Entry& entry = entries_[i];
      if (entry.at > to) break;
      if (entry.callback) {
        // Forward moves cover times after from up to and including to: going 1 to 2 fires a
        // callback at 2, and the next move from 2 does not repeat it. include_start adds the one
        // at from.
        if (!quiet && (entry.at > from || (include_start && entry.at == from))) {
          RunGuarded("sequence callback", entry.callback);
        }
        continue;
      }
      TweenState& tween = *entry.tween;
      const double position = std::clamp(to - entry.at, 0.0, tween.FullDuration());
      // An unstarted tween gets the call even at position 0, so that it starts; one already in
      // place is skipped.
      if (!tween.Started() || position != tween.Position()) tween.GotoPosition(position, quiet);
    }
    return;
  }
  for (size_t i = entries_.size(); i-- > 0 && !IsEnded();) {
    Entry& entry = entries_[i];
    if (entry.at > from) continue;
    if (entry.callback) {
      if (!quiet && entry.at >= to && entry.at < from) RunGuarded("sequence callback", entry.callback);
      continue;
    }
    TweenState& tween = *entry.tween;
    // A tween that was never reached has nothing to undo.
    if (!tween.Started()) continue;
    const double position = std::clamp(to - entry.at, 0.0, tween.FullDuration());
    if (position != tween.Position()) tween.GotoPosition(position, quiet);
  }
}

}  // namespace platform
