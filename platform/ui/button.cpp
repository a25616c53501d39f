/*
 * Turns a pointer click into an onClick call, dropping it while not interactable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace platform
