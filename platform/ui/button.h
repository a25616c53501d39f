#pragma once
// A button: a click (press and release over it) calls the onClick listeners
// while it is interactable.

#include "platform/ui/selectable.h"
#include "platform/ui/signal.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(PointerEventData& event) override;
};

}  // namespace platform
