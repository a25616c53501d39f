#pragma once
// Tweens: animated changes of a property over time, on game time.
//
//   Tween::Scale(node, 1.0f, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tween pulse = Tween::Scale(dot, 1.1f, 0.2f).SetLoops(-1, LoopType::Yoyo);
//   pulse.Kill();
//   Tween::KillTweensOf(node);
//
// A Tween is a handle: copying it copies the handle, and a handle to a tween
// that finished or was killed is inert (its setters and controls do nothing,
// IsActive() is false). A tween starts running by itself; its start values
// are read when it first runs after its delay. Tweens of a screen object end
// quietly, without completion callbacks, once that object is destroyed.
//
// Settings that change a tween's length (delay, loops) must be made before
// the tween is put into a sequence; tweens inside a sequence are controlled
// through the sequence.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/tween/color_target.h"
#include "platform/tween/ease.h"
#include "platform/tween/loop_type.h"

namespace platform {

class Node;
class Object;
class SequenceState;
class TweenApplier;
class TweenState;

class Tween {
 public:
  Tween() = default;  // an empty handle

  // ---- node tweens (the node is the target) ----
  // To a world position (the reference layout's coordinates).
  static Tween Move(Node* node, Vec2 world, float duration);
  static Tween MoveX(Node* node, float world_x, float duration);
  static Tween MoveY(Node* node, float world_y, float duration);
  // To a position in the parent's space.
  static Tween LocalMove(Node* node, Vec2 local, float duration);
  static Tween LocalMoveX(Node* node, float local_x, float duration);
  static Tween LocalMoveY(Node* node, float local_y, float duration);
  // The rect's anchored position.
  static Tween AnchorPos(Node* node, Vec2 anchored, float duration);
  static Tween AnchorPosX(Node* node, float anchored_x, float duration);
  static Tween AnchorPosY(Node* node, float anchored_y, float duration);
  static Tween Scale(Node* node, float scale, float duration);
  static Tween Scale(Node* node, Vec2 scale, float duration);
  // To an angle in degrees (counter-clockwise), the shorter way round; local
  // is relative to the parent, world to the screen.
  static Tween Rotate(Node* node, float degrees, float duration);
  static Tween RotateWorld(Node* node, float degrees, float duration);
  // Along a Catmull-Rom curve from the node's position through the points,
  // at constant speed: world points, or points in the parent's space.
  static Tween Path(Node* node, std::vector<Vec2> world_points, float duration);
  static Tween LocalPath(Node* node, std::vector<Vec2> local_points, float duration);
  // Shakes around the value at the start and ends back on it: `vibrato`
  // swings per second, each up to `randomness` degrees off the opposite of
  // the previous one, shrinking to nothing with `fade_out`. Drawn from
  // platform::Random when the shake is made; loops repeat the same swings.
  static Tween ShakeRotation(Node* node, float duration, float strength_degrees, int vibrato = 10,
                             float randomness = 90, bool fade_out = true);
  static Tween ShakePosition(Node* node, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                             bool fade_out = true);

  // ---- colours (the target must be a screen object: an Image, a Text ...) ----
  static Tween Color(ColorTarget* target, platform::Color color, float duration);
  // Only the alpha; red, green and blue keep whatever value they have meanwhile.
  static Tween Fade(ColorTarget* target, float alpha, float duration);

  // ---- any float ----
  // No target unless SetTarget gives one; without one, whatever the getter
  // and setter touch must outlive the tween (or kill it first).
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);

  // ---- by target ----
  // Ends the running tweens and sequences whose target is `target` (not the
  // tweens inside sequences); with `complete` each first jumps to its end
  // and reports completion. Returns how many ended.
  static int KillTweensOf(const Object* target, bool complete = false);
  static bool IsTweening(const Object* target);

  // ---- settings (chainable) ----
  Tween& SetEase(Ease ease);
  // By name, as data files give it ("OutBack"); throws ProgrammingError for
  // an unknown name.
  Tween& SetEase(std::string_view ease_name);
  Tween& SetDelay(float seconds);
  // `loops` < 0: endless; 0 counts as 1. A Yoyo pair of loops goes there and back.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Run on unscaled (real) time, unaffected by the time scale. Ignored inside
  // a sequence, which runs on its own clock.
  Tween& SetUnscaledTime(bool unscaled = true);
  // The object whose destruction ends the tween and that KillTweensOf finds.
  Tween& SetTarget(Object* target);
  // Called once, after the end value is applied. Not called when the tween
  // is killed or its target destroyed.
  Tween& OnComplete(std::function<void()> callback);
  // Called after every applied step.
  Tween& OnUpdate(std::function<void()> callback);

  // ---- control ----
  // Stops where it is; with `complete`, first jumps to the end and reports completion.
  void Kill(bool complete = false);
  // Jumps to the end, reports completion and ends. An endless tween ends
  // where its current loop ends (a Yoyo one back at its start).
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds run since the delay ended, across loops.
  float Elapsed() const;
  // One loop, seconds.
  float Duration() const;

 protected:
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  // The state while the tween is active, else null.
  std::shared_ptr<TweenState> Live() const;
  // As Live, for controls that only a top-level tween takes.
  std::shared_ptr<TweenState> LiveTopLevel(const char* what) const;
  static Tween Start(std::shared_ptr<TweenState> state);
  static Tween Launch(Object* target, float duration, std::unique_ptr<TweenApplier> applier);

 private:
  friend class TweenSequence;
  std::weak_ptr<TweenState> state_;
};

// A timeline of tweens, intervals and callbacks, run as one tween. Fill it
// right after creating it (before it first runs); then loop, ease, delay or
// kill it as a whole.
//
//   TweenSequence::Create()
//       .Append(Tween::Scale(dot, 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo))
//       .AppendInterval(1)
//       .SetLoops(-1);
class TweenSequence : public Tween {
 public:
  TweenSequence() = default;  // an empty handle
  static TweenSequence Create();

  // At the end of the timeline.
  TweenSequence& Append(const Tween& tween);
  // At the same time as the tween added last.
  TweenSequence& Join(const Tween& tween);
  // At `seconds` from the start.
  TweenSequence& Insert(float seconds, const Tween& tween);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> callback);
  TweenSequence& InsertCallback(float seconds, std::function<void()> callback);

  // The Tween settings, returning the sequence. A sequence's ease warps its
  // whole timeline; it defaults to Linear.
  TweenSequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
  TweenSequence& SetEase(std::string_view name) { return Self(Tween::SetEase(name)); }
  TweenSequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
  TweenSequence& SetLoops(int loops, LoopType type = LoopType::Restart) { return Self(Tween::SetLoops(loops, type)); }
  TweenSequence& SetUnscaledTime(bool unscaled = true) { return Self(Tween::SetUnscaledTime(unscaled)); }
  TweenSequence& SetTarget(Object* target) { return Self(Tween::SetTarget(target)); }
  TweenSequence& OnComplete(std::function<void()> callback) { return Self(Tween::OnComplete(std::move(callback))); }
  TweenSequence& OnUpdate(std::function<void()> callback) { return Self(Tween::OnUpdate(std::move(callback))); }

 private:
  explicit TweenSequence(Tween tween) : Tween(std::move(tween)) {}
  TweenSequence& Self(Tween&) { return *this; }
  SequenceState& Timeline() const;
};

}  // namespace platform
