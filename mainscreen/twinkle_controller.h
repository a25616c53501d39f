#pragma once
// Blinks its image while shown: white, with an alpha stepping by 0.1 from 1
// down to 0 and back up, one step every 0.1 / twinkleSpeed seconds. Showing
// the element again starts over from alpha 1.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/image.h"

namespace game {

class TwinkleController : public platform::Component {
 public:
  static constexpr float kStep = 0.1f;

  float twinkleSpeed = 1;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("twinkleSpeed", &TwinkleController::twinkleSpeed));
  }

  platform::Ref<platform::Image> twinkleImage;

  void Awake() override;
  void OnEnable() override;

 private:
  platform::Sequence Blink();
};

}  // namespace game
