#pragma once
// The timing core shared by every tween and sequence: duration, delay, loops,
// ease, callbacks and the position in time. Subclasses say what a point in
// time looks like (a property value, or a timeline of other tweens).
//
// Position runs from 0 (start, before the delay) to FullDuration(). A
// top-level tween advances its position by frame time; a tween inside a
// sequence is moved to positions its sequence computes, backwards too.
// Start values are read when a tween is first reached after its delay, so a
// tween reads the state left by whatever ran before it.

#include <cstdint>
#include <functional>

#include "platform/runtime/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace platform {

class TweenState {
 public:
  TweenState(double duration, Ease ease);
  virtual ~TweenState();
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // ---- settings ----
  double duration;  // one loop, seconds
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loop_type = LoopType::Restart;
  Ease ease;
  bool unscaled_time = false;
  // The object the tween belongs to: it ends quietly once that object is
  // gone, and "kill the tweens of X" finds it by this.
  Ref<Object> target;
  bool has_target = false;
  std::function<void()> on_complete;
  std::function<void()> on_update;

  // ---- state ----
  TweenState* parent = nullptr;  // the sequence that holds it, if any
  uint64_t created_frame = 0;
  bool playing = true;
  bool ticked = false;  // advanced at least once; its timing is fixed from then on
  bool ended = false;   // completed or killed

  bool Endless() const { return loops < 0; }
  // Delay plus every loop; infinite for an endless tween.
  double FullDuration() const;
  double Position() const { return position_; }
  bool Started() const { return started_; }
  // Ended itself, or inside a sequence that ended.
  bool IsEnded() const;

  // Top-level step by `seconds` of its clock; sets `ended` when it finishes
  // or loses its target.
  void Advance(double seconds);
  // Moves to `position` and applies what that point looks like. A quiet move
  // runs no callbacks (sequences rewinding between loops use it).
  void GotoPosition(double position, bool quiet = false);
  // Jumps to the end, calls the completion callback and ends. An endless
  // tween ends where its current loop ends (a there-and-back tween back at
  // its start).
  void CompleteNow();
  void Kill() { ended = true; }

 protected:
  // Reads the start values; false when the target is gone.
  virtual bool Startup() = 0;
  // Applies loop `loop` at `fraction` (0 … 1) of its length.
  virtual void Evaluate(int64_t loop, double fraction, bool quiet) = 0;

  bool LoopRunsBackwards(int64_t loop) const { return loop_type == LoopType::Yoyo && loop % 2 != 0; }
  void MarkTargetLost() { target_lost_ = true; }

 private:
  bool TargetGone() const { return target_lost_ || (has_target && !target); }
  bool AtEnd(double run) const;
  void Locate(double run, int64_t& loop, double& fraction) const;
  static void Report(std::function<void()>& callback, const char* where);

  double position_ = 0;
  bool started_ = false;
  bool target_lost_ = false;
  bool complete_reported_ = false;
};

}  // namespace platform
