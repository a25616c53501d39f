#pragma once
// The speed button's gauge: the needle swings back, trembles for a second,
// sweeps up, holds and starts over, as long as the button is shown.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"

namespace game {

class SpeedBtnAnimation : public platform::Component {
 public:
  platform::Ref<platform::Node> zhizhenRect;
  platform::Ref<platform::Node> buffParticle;
  platform::Ref<platform::Node> selfRect;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("zhizhenRect", &SpeedBtnAnimation::zhizhenRect),
                               platform::FieldOf("buffParticle", &SpeedBtnAnimation::buffParticle),
                               platform::FieldOf("selfRect", &SpeedBtnAnimation::selfRect));
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OpenBuffLight(bool open);

  // One turn of the needle's cycle, seconds.
  static float CycleSeconds();

 private:
  platform::TweenSequence cycle_;
};

}  // namespace game
