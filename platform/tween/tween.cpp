/*
 * Turns calls on handles into tween states and passes settings and controls on to them. A factory
 * checks its arguments, builds an applier for the property and goes through Launch and Start,
 * which register the state with the manager and return a handle. The handle holds a weak
 * reference, so later calls first look the state up and do nothing if it has ended. Sequence
 * handles reach their timeline the same way, but throw when it is gone.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/tween/appliers.h"
#include "platform/tween/property_tween.h"
#include "platform/tween/sequence_state.h"
#include "platform/tween/tween_manager.h"

namespace platform {
namespace {

Node& RequireNode(Node* node, const char* what) {
  if (!node) throw ProgrammingError(std::string(what) + ": the node is null");
  return *node;
}

// Zero is allowed. The isfinite test also catches NaN, which would slip through the < 0
// comparison.
void CheckSeconds(float seconds, const char* what) {
  if (!std::isfinite(seconds) || seconds < 0) {
    throw ProgrammingError(std::string(what) + ": " + std::to_string(seconds) + " is not a time >= 0");
  }
}

// A colour target is tied to an Object because Launch needs one to watch as the tween's target;
// the dynamic_cast finds it from the ColorTarget side and gives null if the target is not an
// Object.
Object& RequireColorOwner(ColorTarget* target, const char* what) {
  if (!target) throw ProgrammingError(std::string(what) + ": the colour target is null");
  auto* owner = dynamic_cast<Object*>(target);
  if (!owner) throw ProgrammingError(std::string(what) + ": the colour target is not a screen object");
  return *owner;
}

}  // namespace

// ---- making tweens ----

Tween Tween::Start(std::shared_ptr<TweenState> state) {
  // The returned handle keeps only a weak_ptr, so the state has to be handed to the manager before
  // the local shared_ptr goes away.
  TweenManager::Current().Add(state);
  return Tween(std::move(state));
}

// Common end of the property factories. The applier knows what to change, while target is kept
// separately for lifetime and for lookup by object.
Tween Tween::Launch(Object* target, float duration, std::unique_ptr<TweenApplier> applier) {
  CheckSeconds(duration, "tween duration");
  auto state = std::make_shared<PropertyTween>(duration, std::move(applier));
  if (target) {
    state->target = Ref<Object>(target);
    // Recorded apart from the reference, so a tween made without a target can be told from one
    // whose target is gone.
    state->has_target = true;
  }
  return Start(std::move(state));
}

Tween Tween::Move(Node* node, Vec2 world, float duration) {
  Node& n = RequireNode(node, "Tween::Move");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::WorldPosition, Axes::Both, world));
}

// Axes::X picks the component to tween; the 0 for y just fills the vector. The other single-axis
// factories work alike.
Tween Tween::MoveX(Node* node, float world_x, float duration) {
  Node& n = RequireNode(node, "Tween::MoveX");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::WorldPosition, Axes::X, {world_x, 0}));
}

Tween Tween::MoveY(Node* node, float world_y, float duration) {
  Node& n = RequireNode(node, "Tween::MoveY");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::WorldPosition, Axes::Y, {0, world_y}));
}

Tween Tween::LocalMove(Node* node, Vec2 local, float duration) {
  Node& n = RequireNode(node, "Tween::LocalMove");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::LocalPosition, Axes::Both, local));
}

Tween Tween::LocalMoveX(Node* node, float local_x, float duration) {
  Node& n = RequireNode(node, "Tween::LocalMoveX");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::LocalPosition, Axes::X, {local_x, 0}));
}

Tween Tween::LocalMoveY(Node* node, float local_y, float duration) {
  Node& n = RequireNode(node, "Tween::LocalMoveY");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::LocalPosition, Axes::Y, {0, local_y}));
}

Tween Tween::AnchorPos(Node* node, Vec2 anchored, float duration) {
  Node& n = RequireNode(node, "Tween::AnchorPos");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::AnchoredPosition, Axes::Both, anchored));
}

Tween Tween::AnchorPosX(Node* node, float anchored_x, float duration) {
  Node& n = RequireNode(node, "Tween::AnchorPosX");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::AnchoredPosition, Axes::X, {anchored_x, 0}));
}

Tween Tween::AnchorPosY(Node* node, float anchored_y, float duration) {
  Node& n = RequireNode(node, "Tween::AnchorPosY");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::AnchoredPosition, Axes::Y, {0, anchored_y}));
}

Tween Tween::Scale(Node* node, float scale, float duration) { return Scale(node, Vec2{scale, scale}, duration); }

Tween Tween::Scale(Node* node, Vec2 scale, float duration) {
  Node& n = RequireNode(node, "Tween::Scale");
  return Launch(&n, duration, MakeVectorApplier(n, NodeVector::Scale, Axes::Both, scale));
}

Tween Tween::Rotate(Node* node, float degrees, float duration) {
  Node& n = RequireNode(node, "Tween::Rotate");
  return Launch(&n, duration, MakeRotationApplier(n, Space::Local, degrees));
}

Tween Tween::RotateWorld(Node* node, float degrees, float duration) {
  Node& n = RequireNode(node, "Tween::RotateWorld");
  return Launch(&n, duration, MakeRotationApplier(n, Space::World, degrees));
}

Tween Tween::Path(Node* node, std::vector<Vec2> world_points, float duration) {
  Node& n = RequireNode(node, "Tween::Path");
  // One point is enough, since the applier puts the node's own position in front of it.
  if (world_points.empty()) throw ProgrammingError("Tween::Path: no points");
  return Launch(&n, duration, MakePathApplier(n, Space::World, std::move(world_points)));
}

Tween Tween::LocalPath(Node* node, std::vector<Vec2> local_points, float duration) {
  Node& n = RequireNode(node, "Tween::LocalPath");
  if (local_points.empty()) throw ProgrammingError("Tween::LocalPath: no points");
  return Launch(&n, duration, MakePathApplier(n, Space::Local, std::move(local_points)));
}

Tween Tween::ShakeRotation(Node* node, float duration, float strength_degrees, int vibrato, float randomness,
                           bool fade_out) {
  Node& n = RequireNode(node, "Tween::ShakeRotation");
  // Checked here as well as in Launch, because Draw converts the duration into a swing count
  // before Launch is reached.
  CheckSeconds(duration, "tween duration");
  // The strength goes into x, the component the rotation applier reads.
  ShakeKeyframes keys = ShakeKeyframes::Draw({duration, {strength_degrees, 0}, vibrato, randomness, fade_out});
  // The swings carry the shape; a curve over the whole would bunch them up.
  return Launch(&n, duration, MakeRotationShakeApplier(n, std::move(keys))).SetEase(Ease::Linear);
}

Tween Tween::ShakePosition(Node* node, float duration, Vec2 strength, int vibrato, float randomness, bool fade_out) {
  Node& n = RequireNode(node, "Tween::ShakePosition");
  CheckSeconds(duration, "tween duration");
  ShakeKeyframes keys = ShakeKeyframes::Draw({duration, strength, vibrato, randomness, fade_out});
  return Launch(&n, duration, MakePositionShakeApplier(n, std::move(keys))).SetEase(Ease::Linear);
}

Tween Tween::Color(ColorTarget* target, platform::Color color, float duration) {
  Object& owner = RequireColorOwner(target, "Tween::Color");
  return Launch(&owner, duration, MakeColorApplier(owner, *target, color));
}

Tween Tween::Fade(ColorTarget* target, float alpha, float duration) {
  Object& owner = RequireColorOwner(target, "Tween::Fade");
  return Launch(&owner, duration, MakeAlphaApplier(owner, *target, alpha));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  if (!getter || !setter) throw ProgrammingError("Tween::To: the getter or the setter is empty");
  // With no target, no object's destruction ends this tween; SetTarget can add one later.
  return Launch(nullptr, duration, MakeFloatApplier(std::move(getter), std::move(setter), end));
}

// ---- by target ----

int Tween::KillTweensOf(const Object* target, bool complete) {
  TweenManager* manager = TweenManager::Find();
  // Having no manager counts as having no tweens, so nothing is killed and the answer is 0.
  return manager ? manager->KillTweensOf(target, complete) : 0;
}

bool Tween::IsTweening(const Object* target) {
  const TweenManager* manager = TweenManager::Find();
  return manager && manager->IsTweening(target);
}

// ---- settings ----

std::shared_ptr<TweenState> Tween::Live() const {
  std::shared_ptr<TweenState> state = state_.lock();
  // A state can outlast its end while something still holds it, so a successful lock alone does
  // not mean the tween is active.
  return state && !state->IsEnded() ? state : nullptr;
}

// An ended or empty handle gives null without an error; the throw is for a live tween that a
// sequence drives.
std::shared_ptr<TweenState> Tween::LiveTopLevel(const char* what) const {
  std::shared_ptr<TweenState> state = Live();
  if (state && state->parent) {
    throw ProgrammingError(std::string(what) + ": the tween is inside a sequence; control the sequence");
  }
  return state;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto state = Live()) state->ease = ease;
  return *this;
}

// The name is looked up before the handle is, so an unknown name throws even on an inert handle.
Tween& Tween::SetEase(std::string_view ease_name) { return SetEase(EaseFromName(ease_name)); }

Tween& Tween::SetDelay(float seconds) {
  // Runs before the handle is looked up, so a bad delay throws even when the tween has ended.
  CheckSeconds(seconds, "SetDelay");
  if (auto state = LiveTopLevel("SetDelay")) state->delay = seconds;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto state = LiveTopLevel("SetLoops")) {
    // Any negative count is stored as -1 and 0 becomes 1: -5 gives -1, 0 gives 1 and 3 stays 3.
    state->loops = loops < 0 ? -1 : std::max(loops, 1);
    state->loop_type = type;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (auto state = Live()) state->unscaled_time = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (auto state = Live()) {
    state->target = Ref<Object>(target);
    // Passing null removes the target, leaving the tween as if made without one.
    state->has_target = target != nullptr;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // Replaces an earlier callback; they do not add up. OnUpdate does the same.
  if (auto state = Live()) state->on_complete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto state = Live()) state->on_update = std::move(callback);
  return *this;
}

// ---- control ----

void Tween::Kill(bool complete) {
  // This shared_ptr also keeps the state alive until the function returns, even if completing it
  // makes other owners let go.
  std::shared_ptr<TweenState> state = LiveTopLevel("Kill");
  if (!state) return;
  if (!complete) {
    state->Kill();
    return;
  }
  try {
    state->CompleteNow();
  } catch (...) {
    // If completing throws, the tween is still ended before the exception goes on, so it does not
    // stay active half finished.
    state->Kill();
    throw;
  }
}

void Tween::Complete() { Kill(true); }

void Tween::Pause() {
  if (auto state = LiveTopLevel("Pause")) state->playing = false;
}

void Tween::Play() {
  if (auto state = LiveTopLevel("Play")) state->playing = true;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  std::shared_ptr<TweenState> state = Live();
  if (!state) return false;
  // Pause and Play refuse tweens inside a sequence, so the flag that counts is the outermost
  // sequence's. The walk covers nested sequences.
  const TweenState* top = state.get();
  while (top->parent) top = top->parent;
  return top->playing;
}

float Tween::Elapsed() const {
  std::shared_ptr<TweenState> state = Live();
  // Position counts the delay too: with a delay of 0.5, position 0.3 gives 0 and position 2 gives
  // 1.5.
  return state ? static_cast<float>(std::max(0.0, state->Position() - state->delay)) : 0.0f;
}

float Tween::Duration() const {
  std::shared_ptr<TweenState> state = Live();
  return state ? static_cast<float>(state->duration) : 0.0f;
}

// ---- sequences ----

TweenSequence TweenSequence::Create() { return TweenSequence(Start(std::make_shared<SequenceState>())); }

// Throws where the inherited setters would quietly do nothing. The reference does not keep the
// state alive, so use it at once and do not store it.
SequenceState& TweenSequence::Timeline() const {
  std::shared_ptr<TweenState> state = Live();
  if (!state) throw ProgrammingError("the sequence handle is empty or the sequence has ended");
  // Only Create makes sequence handles, always around a SequenceState.
  return static_cast<SequenceState&>(*state);
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  SequenceState& timeline = Timeline();
  // Appending a 0.4 s tween to a 1 s timeline places it at 1 and moves the end to 1.4. A handle
  // whose state is gone locks to null, which Insert rejects.
  timeline.Insert(timeline.AppendTime(), tween.state_.lock());
  return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
  SequenceState& timeline = Timeline();
  // Callbacks and intervals do not move this time: after a tween at 0 and an interval of 1, Join
  // still places at 0. It is also 0 before the first tween.
  timeline.Insert(timeline.LastInsertTime(), tween.state_.lock());
  return *this;
}

TweenSequence& TweenSequence::Insert(float seconds, const Tween& tween) {
  CheckSeconds(seconds, "TweenSequence::Insert");
  // Also becomes the time a following Join uses.
  Timeline().Insert(seconds, tween.state_.lock());
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  Timeline().AppendInterval(seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  SequenceState& timeline = Timeline();
  // A tween appended next gets the same time but sorts after the callback, so going forward the
  // callback runs first.
  timeline.InsertCallback(timeline.AppendTime(), std::move(callback));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float seconds, std::function<void()> callback) {
  CheckSeconds(seconds, "TweenSequence::InsertCallback");
  Timeline().InsertCallback(seconds, std::move(callback));
  return *this;
}

}  // namespace platform
