#pragma once
// The showcase of a unit model shown in a panel: a tap on the panel's button
// plays the model's sound and its "play" animation and restarts its effect.

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace game {

class GunsPlayAnimator : public platform::Component {
 public:
  bool canClick = true;
  platform::Ref<platform::Node> particles;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("canClick", &GunsPlayAnimator::canClick),
                               platform::FieldOf("particles", &GunsPlayAnimator::particles));
  }

  // Working values, found at set-up.
  std::vector<platform::Ref<platform::Graphic>> allRenderer;
  std::map<std::string, platform::Color> allColors;
  platform::Ref<platform::Button> iconBtn;
  platform::Ref<platform::Animator> selfAnimator;
  platform::Ref<platform::AudioSource> selfAudio;
  bool isInit = false;

  void OnEnable() override;
  void OnDestroy() override;

  void Play();

 private:
  void SetUp();
  platform::Sequence ResetNextFrame();
  platform::Signal<>::ListenerId clickListener_ = 0;
};

}  // namespace game
