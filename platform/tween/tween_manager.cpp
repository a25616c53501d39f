#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// Which runtime has which manager. The managers are owned by their runtime's
// frame hook; an expired entry belongs to a runtime that is gone (a new one
// may even sit at the same address).
std::vector<std::pair<const Runtime*, std::weak_ptr<TweenManager>>>& Managers() {
  static std::vector<std::pair<const Runtime*, std::weak_ptr<TweenManager>>> managers;
  return managers;
}

}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {}

TweenManager::~TweenManager() = default;

TweenManager* TweenManager::Find() {
  if (!Runtime::Exists()) return nullptr;
  const Runtime* runtime = &Runtime::Current();
  for (const auto& [owner, manager] : Managers()) {
    if (owner == runtime) {
      if (std::shared_ptr<TweenManager> live = manager.lock()) return live.get();
    }
  }
  return nullptr;
}

TweenManager& TweenManager::Current() {
  if (TweenManager* existing = Find()) return *existing;
  Runtime& runtime = Runtime::Current();
  auto manager = std::make_shared<TweenManager>(runtime);
  auto& managers = Managers();
  std::erase_if(managers, [](const auto& entry) { return entry.second.expired(); });
  managers.emplace_back(&runtime, manager);
  TweenManager& made = *manager;
  runtime.AddFrameHook(FramePhase::LateUpdate, [owned = std::move(manager)] { owned->Update(); });
  return made;
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
  tween->created_frame = runtime_.Clock().frame_count;
  tweens_.push_back(std::move(tween));
}

bool TweenManager::Targets(const TweenState& tween, const Object* target) const {
  return tween.has_target && tween.target.Get() == target;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // By index: completion callbacks may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenState& tween = *tweens_[i];
    if (!IsRunning(tween) || !Targets(tween, target)) continue;
    if (complete) {
      if (!RunGuarded("tween", [&] { tween.CompleteNow(); })) tween.Kill();
    } else {
      tween.Kill();
    }
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& tween) { return IsRunning(*tween) && Targets(*tween, target); });
}

size_t TweenManager::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return IsRunning(*tween); }));
}

void TweenManager::Update() {
  if (updating_) throw ProgrammingError("tweens updated from inside their own update");
  updating_ = true;
  const FrameClock& clock = runtime_.Clock();
  // By index: callbacks may start tweens, which join this frame's pass. The
  // tween objects stay put when the list grows; only the list's slots move.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenState* tween = tweens_[i].get();
    if (!IsRunning(*tween) || !tween->playing) continue;
    const double seconds = tween->created_frame == clock.frame_count ? 0.0
                           : tween->unscaled_time                    ? clock.unscaled_delta_time
                                                                     : clock.delta_time;
    // A tween whose getter, setter or target throws is broken: it ends, the others go on.
    if (!RunGuarded("tween", [&] { tween->Advance(seconds); })) tween->Kill();
  }
  std::erase_if(tweens_, [](const auto& tween) { return !IsRunning(*tween); });
  updating_ = false;
}

}  // namespace platform
