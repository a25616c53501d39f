#pragma once
// The pointer event system: turns raw pointer input into events on screen
// elements, and routes typed text to the selected element.
//
// Hit testing: the topmost element (drawn last, see draw_order.h) whose live
// Graphic has raycast_target set and whose rect holds the point is hit,
// unless a touch filter on it or an ancestor refuses the point (the search
// then goes on below) or an enclosing RectMask clips the point away.
// Inactive elements and disabled graphics are never hit.
//
// Per pointer:
//   down     enter (for a touch), deselect when pressing outside the selected
//            element, pointer down to the nearest down handler, potential drag
//            to the nearest drag handler;
//   move     exit and enter as the element under the pointer changes; once the
//            pointer is `drag_threshold` away from the press point, drag begin
//            on the drag handler (a press on another element gets its pointer
//            up then and no click), then drag on every move;
//   up       pointer up to the pressed element; a click when no drag began and
//            the release is over the same click handler as the press; a drop
//            on the nearest drop handler under the pointer and drag end when a
//            drag ran; exit (for a touch).
// Enter and exit go to every element on the way between the old and the new
// element under the pointer and their common ancestor.

#include <map>
#include <string>
#include <vector>

#include "platform/ui/input_events.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class EventSystem final : public InputSink {
 public:
  static constexpr int kMousePointer = 0;
  static constexpr float kDefaultDragThreshold = 10;

  // The current runtime's event system, made on first use.
  static EventSystem& Current();
  // The current runtime's event system if one was made, else null.
  static EventSystem* Find();

  // Distance (reference px) a press must move before it becomes a drag.
  float drag_threshold = kDefaultDragThreshold;

  void PointerDown(int pointer_id, Vec2 position) override;
  void PointerMove(int pointer_id, Vec2 position) override;
  void PointerUp(int pointer_id, Vec2 position) override;
  void TextInput(const std::string& utf8) override;
  void KeyDown(Key key) override;

  // The element a touch at `position` reaches, or null.
  Node* Raycast(Vec2 position) const;

  bool IsPointerPressed(int pointer_id) const;
  bool IsDragging(int pointer_id) const;
  // Ends every press and drag under way (the window lost focus): pointer up
  // and drag end go out, no click and no drop.
  void CancelAllPointers();

  // Keyboard focus.
  Node* Selected() const { return selected_.Get(); }
  void SetSelected(Node* node);
  // True while the selected element takes typed text (the window backend
  // turns the platform's text input on for it).
  bool WantsTextInput() const;

 private:
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
    bool eligible_for_click = false;
    Ref<Node> click_target;
    std::vector<Ref<Node>> hovered;  // the element under the pointer and its ancestors
  };

  void UpdateHover(Pointer& pointer, Node* under);
  void ProcessDrag(Pointer& pointer);
  void Release(Pointer& pointer, Node* under, bool cancelled);

  std::map<int, Pointer> pointers_;
  Ref<Node> selected_;
};

}  // namespace platform
