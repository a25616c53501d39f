#pragma once
// The wheel popup's idle decoration: two lamp groups flashing in turn, two
// glow images pulsing in transparency, a decorative element turning in
// bursts (slowing to a stop, resting 3 s, speeding up, running 2 s) and the
// free-spin button pulsing. It never touches the prize wheel itself.
//
// The glow and the turning run in fixed physics steps of kPhysicsStep
// seconds, taken from the frame time as it passes.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"

namespace game {

class RotateWheelAnimator : public platform::Component {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  static constexpr float kFastTurn = 50;

  platform::Ref<platform::Node> deng1;
  platform::Ref<platform::Node> deng2;
  platform::Ref<platform::Image> bigDeng1;
  platform::Ref<platform::Image> bigDeng2;
  platform::Ref<platform::Node> wheel;
  platform::Ref<platform::Node> free;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("deng1", &RotateWheelAnimator::deng1),
                               platform::FieldOf("deng2", &RotateWheelAnimator::deng2),
                               platform::FieldOf("bigDeng1", &RotateWheelAnimator::bigDeng1),
                               platform::FieldOf("bigDeng2", &RotateWheelAnimator::bigDeng2),
                               platform::FieldOf("wheel", &RotateWheelAnimator::wheel),
                               platform::FieldOf("free", &RotateWheelAnimator::free));
  }

  float dengFlashTim = 0.3f;
  float colorOffset = 0.1f;  // alpha step of the glow per physics step
  float v3Offset = 1;        // change of the turning speed per physics step, degrees
  bool isChange = false;
  platform::Color nowColor{1, 1, 1, 1};
  float tempRot = kFastTurn;  // degrees per physics step

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void PhysicsStep();
  void SetSlow();
  void SetFast();
  platform::Sequence SpeedCycle();
  platform::Sequence Lamps();

  float stepTime_ = 0;
  bool fading_ = true;   // the glow is growing transparent
  int speedChange_ = 0;  // -1 slowing, +1 speeding up, 0 holding
  platform::Tween pulse_;
};

}  // namespace game
