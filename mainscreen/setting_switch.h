#pragma once
// One on/off switch row of the settings popup: a pill track tinted green
// while on and grey while off, a knob at the right (on) or left (off), the
// word "开" or "关" in the free half of the track, and the row's icon dimmed
// while off. Shows a state only; the popup decides what a press does.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class SettingSwitch : public platform::Component {
 public:
  static constexpr const char* kOnLabel = "开";
  static constexpr const char* kOffLabel = "关";
  // The knob's and the label's distance from the track's centre.
  static constexpr float kKnobOffset = 34;
  static constexpr float kLabelOffset = 28;
  static constexpr float kSlideSeconds = 0.15f;
  static constexpr float kDimmedIconAlpha = 0.45f;

  platform::Ref<platform::Image> Track;
  platform::Ref<platform::Node> Knob;
  platform::Ref<platform::Text> State;
  platform::Ref<platform::Image> Icon;

  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("Track", &SettingSwitch::Track), platform::FieldOf("Knob", &SettingSwitch::Knob),
        platform::FieldOf("State", &SettingSwitch::State), platform::FieldOf("Icon", &SettingSwitch::Icon));
  }

  bool IsOn() const { return on_; }
  // Shows `on`; with `slide` the knob slides and the track fades over.
  void SetOn(bool on, bool slide);

  void OnDestroy() override;

 private:
  void KillTweens();

  bool on_ = true;
};

}  // namespace game
