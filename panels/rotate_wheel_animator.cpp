/*
 * Drives the decoration with two endless sequences and a fixed step. SpeedCycle sets speedChange_,
 * the lamp interval and the glow step; PhysicsStep applies the speed and glow values to tempRot
 * and nowColor, and SpeedCycle in turn waits for tempRot to reach its limits. Lamps reads the
 * interval that SpeedCycle leaves in dengFlashTim.
 */
#include "panels/rotate_wheel_animator.h"

#include "platform/runtime/node.h"
#include "platform/runtime/time.h"

namespace game {
namespace {

constexpr float kSlowLamps = 0.5f;
constexpr float kSlowGlow = 0.02f;
constexpr float kFastLamps = 0.1f;
constexpr float kFastGlow = 0.5f;
constexpr double kRestSeconds = 3;
constexpr double kRunSeconds = 2;
constexpr float kPulseScale = 1.2f;

}  // namespace

void RotateWheelAnimator::Start() {
  StartSequence("SpeedCycle", SpeedCycle());
  StartSequence("Lamps", Lamps());
  if (platform::Node* button = free.Get()) {
    // Grows in 0.3 s, holds 1 s, shrinks in 0.3 s and holds 1 s; scaling to the size already
    // reached serves as the pause.
    pulse_ = platform::TweenSequence::Create()
                 .Append(platform::Tween::Scale(button, kPulseScale, 0.3f))
                 .Append(platform::Tween::Scale(button, kPulseScale, 1.0f))
                 .Append(platform::Tween::Scale(button, 1.0f, 0.3f))
                 .Append(platform::Tween::Scale(button, 1.0f, 1.0f))
                 .SetLoops(-1)
                 .SetTarget(button);
  }
}

void RotateWheelAnimator::OnDestroy() { pulse_.Kill(); }

void RotateWheelAnimator::Update() {
  stepTime_ += platform::Time::DeltaTime();
  // Catches up in whole steps and carries the rest: a 0.05 s frame takes two steps and leaves 0.01
  // s.
  while (stepTime_ >= kPhysicsStep) {
    stepTime_ -= kPhysicsStep;
    PhysicsStep();
  }
}

void RotateWheelAnimator::PhysicsStep() {
  if (platform::Node* turning = wheel.Get()) turning->rect.localRotation += tempRot;
  if (bigDeng1) bigDeng1->SetColor(nowColor);
  if (bigDeng2) bigDeng2->SetColor(nowColor);

  if (fading_) {
    nowColor.a -= colorOffset;
    if (nowColor.a <= 0) fading_ = false;
  } else {
    nowColor.a += colorOffset;
    if (nowColor.a >= 1) fading_ = true;
  }
  tempRot += static_cast<float>(speedChange_) * v3Offset;
}

void RotateWheelAnimator::SetSlow() {
  dengFlashTim = kSlowLamps;
  colorOffset = kSlowGlow;
}

void RotateWheelAnimator::SetFast() {
  dengFlashTim = kFastLamps;
  colorOffset = kFastGlow;
}

platform::Sequence RotateWheelAnimator::SpeedCycle() {
  while (true) {
    SetSlow();
    speedChange_ = -1;
    // From 50, at 1 degree less per step, this takes 50 steps, about 1 s. One frame can take
    // several steps, so the test is <= and not ==.
    co_await platform::Until([this] { return tempRot <= 0; });
    speedChange_ = 0;
    co_await platform::Wait(kRestSeconds);
    SetFast();
    speedChange_ = 1;
    co_await platform::Until([this] { return tempRot >= kFastTurn; });
    speedChange_ = 0;
    co_await platform::Wait(kRunSeconds);
  }
}

platform::Sequence RotateWheelAnimator::Lamps() {
  while (true) {
    isChange = !isChange;
    platform::SetActive(deng1, isChange);
    platform::SetActive(deng2, !isChange);
    // Read again at each flip, so a new interval counts from the next flip on.
    co_await platform::Wait(dengFlashTim);
  }
}

}  // namespace game
