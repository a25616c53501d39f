/*
 * Draws an on/off state, either at once or with a short slide. SetOn stores the state and stops
 * running tweens first, then sets label and icon directly; only the knob and the track colour are
 * animated.
 */
#include "mainscreen/setting_switch.h"

#include <memory>

#include "platform/runtime/node.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

constexpr platform::Color kOnTrack{0.32f, 0.78f, 0.29f, 1};
constexpr platform::Color kOffTrack{0.83f, 0.78f, 0.70f, 1};
constexpr platform::Color kOnLabelColor{1, 1, 1, 1};
constexpr platform::Color kOffLabelColor{0.52f, 0.45f, 0.35f, 1};

// Straight blend per channel: red from 0.83 to 0.32 at t = 0.5 gives 0.575.
platform::Color Mix(platform::Color from, platform::Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace

void SettingSwitch::SetOn(bool on, bool slide) {
  on_ = on;
  // Needed even without a slide, or a tween still running would overwrite the values set below.
  KillTweens();
  if (platform::Text* state = State.Get()) {
    state->SetText(on ? kOnLabel : kOffLabel);
    state->color = on ? kOnLabelColor : kOffLabelColor;
    // The label sits opposite the knob: when on, the knob is at +34 and the label at -28.
    state->GetNode()->rect.anchoredPosition.x = on ? -kLabelOffset : kLabelOffset;
  }
  if (platform::Image* icon = Icon.Get()) icon->SetAlpha(on ? 1.0f : kDimmedIconAlpha);
  const float knobX = on ? kKnobOffset : -kKnobOffset;
  const platform::Color track = on ? kOnTrack : kOffTrack;
  if (!slide) {
    if (platform::Node* knob = Knob.Get()) knob->rect.anchoredPosition.x = knobX;
    if (platform::Image* image = Track.Get()) image->color = track;
    return;
  }
  if (platform::Node* knob = Knob.Get()) {
    platform::Tween::AnchorPosX(knob, knobX, kSlideSeconds).SetEase(platform::Ease::OutQuad);
  }
  if (platform::Image* image = Track.Get()) {
    // Starts from the colour now shown, so a press in mid-fade carries on without a jump.
    const platform::Color from = image->color;
    platform::Ref<platform::Image> target(image);
    // The tween drives a plain number from 0 to 1, and both callbacks share it because it outlives
    // this call.
    auto progress = std::make_shared<float>(0.0f);
    platform::Tween::To([progress] { return *progress; },
                        [progress, target, from, track](float value) {
                          *progress = value;
                          if (platform::Image* each = target.Get()) each->color = Mix(from, track, value);
                        },
                        1.0f, kSlideSeconds)
        .SetTarget(image)
        .SetEase(platform::Ease::OutQuad);
  }
}

void SettingSwitch::KillTweens() {
  if (platform::Node* knob = Knob.Get()) platform::Tween::KillTweensOf(knob);
  if (platform::Image* image = Track.Get()) platform::Tween::KillTweensOf(image);
}

// The slide must not go on working on the knob and track once the switch is gone.
void SettingSwitch::OnDestroy() { KillTweens(); }

}  // namespace game
