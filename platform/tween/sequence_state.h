#pragma once
// A timeline of tweens and callbacks, itself a tween: it can be delayed,
// looped, eased (a time warp over the whole timeline) and put into another
// sequence.
//
// Moving the playhead from a to b applies, in start order when moving
// forward and in reverse start order when moving back, every tween whose
// span the move touches, so a later tween of the same property wins. A
// callback fires when the playhead passes its time; the first pass of a
// loop also fires callbacks at the pass's start. Restart loops jump back
// quietly (each tween goes back to its start values, no callbacks).

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

namespace platform {

class SequenceState final : public TweenState {
 public:
  SequenceState();

  // The end of the timeline, where Append puts the next item.
  double AppendTime() const { return duration; }
  // Where the last tween went, where Join puts the next one.
  double LastInsertTime() const { return last_insert_time_; }

  // Takes the tween out of the frame list and into the timeline at `at`.
  // Throws ProgrammingError for a tween that runs already, is endless, sits
  // in a sequence or would contain this sequence.
  void Insert(double at, std::shared_ptr<TweenState> tween);
  void InsertCallback(double at, std::function<void()> callback);
  void AppendInterval(double seconds);

 protected:
  bool Startup() override { return true; }
  void Evaluate(int64_t loop, double fraction, bool quiet) override;

 private:
  // A tween or a callback, placed at `at` seconds.
  struct Entry {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
  };

  void CheckOpen(const char* what) const;
  void AddEntry(Entry entry);
  double TimeAt(int64_t loop, double fraction) const;
  double PassStart(int64_t loop) const { return LoopRunsBackwards(loop) ? duration : 0; }
  double PassEnd(int64_t loop) const { return LoopRunsBackwards(loop) ? 0 : duration; }
  void MoveTimeline(double from, double to, bool include_start, bool quiet);

  std::vector<Entry> entries_;  // by start time; equal times in insertion order
  double last_insert_time_ = 0;
  int64_t pass_loop_ = -1;  // the loop the playhead is in; -1 before the first move
  double pass_time_ = 0;    // the playhead within that loop
};

}  // namespace platform
