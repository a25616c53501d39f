#pragma once
// The drop receiver on slots, units and the sell button: a unit released
// over it is told to act on this object.

#include "platform/runtime/component.h"
#include "platform/ui/pointer_events.h"

namespace game {

class Droppable : public platform::Component, public platform::IDropHandler {
 public:
  void OnDrop(platform::PointerEventData& event) override;
};

}  // namespace game
