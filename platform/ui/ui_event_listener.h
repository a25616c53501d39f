#pragma once
// The press listener: a small component added at run time to a screen
// element, with five callbacks that each receive the element.
//
//   UIEventListener::Get(btn_Close)->OnMouseDown = [this](Node*) { Close(); };
//
// OnMouseDown fires only while the press gate allows presses (the game points
// the gate at its "can click" flag, cleared during animations); OnClick,
// OnMouseEnter, OnMouseExit and OnMouseUp always fire. The gate belongs to
// the current runtime and allows every press until it is set.

#include <functional>

#include "platform/runtime/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class UIEventListener final : public Component,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler {
 public:
  using VoidDelegate = std::function<void(Node*)>;

  // The listener of `node`, added when it has none.
  static UIEventListener* Get(Node* node);

  // The press gate of the current runtime; an empty gate allows every press.
  static void SetPressGate(std::function<bool()> gate);
  static bool PressesAllowed();
  // Whether the current runtime's gate was set.
  static bool HasPressGate();

  VoidDelegate OnClick;
  VoidDelegate OnMouseEnter;
  VoidDelegate OnMouseExit;
  VoidDelegate OnMouseDown;
  VoidDelegate OnMouseUp;

  void OnPointerClick(PointerEventData& event) override;
  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;

 private:
  void Fire(const VoidDelegate& callback);
};

}  // namespace platform
