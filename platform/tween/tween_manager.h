#pragma once
// The running tweens of one runtime. Made on first use and advanced once a
// frame by a LateUpdate frame hook; the hook owns the manager, so it goes
// with its runtime and the next runtime starts with an empty one.
//
// A tween's clock starts at the end of the frame it is made in: a tween made
// during frame N reads its start values in frame N's late phase and first
// moves in frame N + 1. (One made between frames moves in the next frame.)

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/tween_state.h"

namespace platform {

class Object;
class Runtime;

class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current runtime's manager, made and hooked into its frame on first use.
  static TweenManager& Current();
  // The current runtime's manager if it has one (killing tweens never makes one).
  static TweenManager* Find();

  void Add(std::shared_ptr<TweenState> tween);
  // Ends the running tweens and sequences whose target is `target`; with
  // `complete` they first jump to their end and report completion.
  // Returns how many ended.
  int KillTweensOf(const Object* target, bool complete);
  bool IsTweening(const Object* target) const;
  // Tweens and sequences running at top level (not counting what sequences hold).
  size_t RunningCount() const;

  // One frame: every playing tween advances by its clock's frame time.
  void Update();

 private:
  static bool IsRunning(const TweenState& tween) { return !tween.ended && !tween.parent; }
  bool Targets(const TweenState& tween, const Object* target) const;

  Runtime& runtime_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  bool updating_ = false;
};

}  // namespace platform
