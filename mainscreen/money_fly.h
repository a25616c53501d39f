#pragma once
// The cash icon flight: the icons burst out around the flight element, then
// shrink one after another into the cash balance. A new flight while one runs
// resets the icons and starts over.

#include <functional>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"

namespace game {

class MoneyFly : public platform::Component {
 public:
  static constexpr float kStartScale = 1.2f;
  static constexpr float kBurstSeconds = 0.28f;
  static constexpr float kHoldSeconds = 0.3f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kGapSeconds = 0.06f;
  static constexpr float kLingerSeconds = 0.5f;

  std::vector<platform::Ref<platform::Node>> Items;
  platform::Ref<platform::Node> TargetTF;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("Items", &MoneyFly::Items),
                               platform::FieldOf("TargetTF", &MoneyFly::TargetTF));
  }

  // Runs the flight from where the element now stands; `landed` (optional)
  // is called when the element hides at the end, not for a flight cut short
  // by a newer one.
  void Play(std::function<void()> landed = nullptr);
};

class MoneyFlyManager : public platform::Component {
 public:
  platform::Ref<::game::MoneyFly> Fly;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("Fly", &MoneyFlyManager::Fly)); }

  // With `isPass` the flight starts at the flight element's home (local
  // position 0), otherwise at world position `pos`.
  void MoneyFly(bool isPass, platform::Vec2 pos, std::function<void()> landed = nullptr);
};

}  // namespace game
