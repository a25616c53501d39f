#pragma once
// A small parachute decoration: hidden at start, shown on request.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"

namespace game {

class AirDrop : public platform::Component {
 public:
  platform::Ref<platform::Node> parachute;
  platform::Ref<platform::Node> box;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("parachute", &AirDrop::parachute),
                               platform::FieldOf("box", &AirDrop::box));
  }

  void Start() override { Reset(); }
  void Reset();
  void TrunOnParachute();
  void TurnOffParachute() {}
};

}  // namespace game
