#pragma once
// A click receiver added to an element at run time:
//   EventTriggleList::Get(item)->OnClick = [this](Node* clicked) { ... };

#include <functional>

#include "platform/runtime/component.h"
#include "platform/ui/pointer_events.h"

namespace game {

class EventTriggleList : public platform::Component, public platform::IPointerClickHandler {
 public:
  using VoidDelegate = std::function<void(platform::Node*)>;

  // The receiver of `go`, added when it has none.
  static EventTriggleList* Get(platform::Node* go);

  VoidDelegate OnClick;

  void OnPointerClick(platform::PointerEventData& event) override;
};

}  // namespace game
