/*
 * Drives the speed gauge's needle with one endlessly looping tween sequence that lives from
 * OnEnable to OnDisable, and switches the boost glow separately.
 */
#include "mainscreen/speed_btn_animation.h"

namespace game {
namespace {

constexpr float kBackDegrees = -88;
constexpr float kTrembleDegrees = -75;
constexpr float kUpDegrees = 85;
constexpr float kBackSeconds = 0.3f;
constexpr int kTrembles = 10;
constexpr float kTrembleSeconds = 0.1f;
constexpr float kSweepSeconds = 1.0f;

}  // namespace

// 0.3 + 10 * 0.1 + 3 * 1.0 = 4.3 seconds; a step added to the sequence in OnEnable has to be added
// here too.
float SpeedBtnAnimation::CycleSeconds() { return kBackSeconds + kTrembles * kTrembleSeconds + 3 * kSweepSeconds; }

void SpeedBtnAnimation::Awake() {
  if (!selfRect) selfRect = GetNode();
}

// The last two steps share the same target angle, so the second of them is a one-second hold
// before the loop restarts.
void SpeedBtnAnimation::OnEnable() {
  platform::Node* needle = zhizhenRect.Get();
  if (!needle) return;
  using platform::Tween;
  // Each tremble restarts from where the first began: one looping tween.
  cycle_ = platform::TweenSequence::Create()
               .Append(Tween::Rotate(needle, kBackDegrees, kBackSeconds))
               .Append(Tween::RotateWorld(needle, kTrembleDegrees, kTrembleSeconds).SetLoops(kTrembles))
               .Append(Tween::Rotate(needle, kTrembleDegrees, kSweepSeconds))
               .Append(Tween::Rotate(needle, kUpDegrees, kSweepSeconds))
               .Append(Tween::Rotate(needle, kUpDegrees, kSweepSeconds))
               .SetLoops(-1)
               .SetTarget(needle);
}

// The sequence loops without end, so it has to be killed here; the next OnEnable builds a new one.
void SpeedBtnAnimation::OnDisable() { cycle_.Kill(); }

void SpeedBtnAnimation::OpenBuffLight(bool open) {
  if (platform::Node* glow = buffParticle.Get()) glow->SetActive(open);
}

}  // namespace game
