#pragma once
// Pointer events and the handler interfaces components implement to get them.
// A press, click or drag goes to the handlers of the node it hits or, when
// that node has none, of the nearest enclosing node that has one.

#include <string>

#include "platform/runtime/failure.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"

namespace platform {

struct PointerEventData {
  int pointer_id = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 press_position;
  Ref<Node> pointer_press;  // the node that took the press
  Ref<Node> pointer_drag;   // the node being dragged
  Ref<Node> pointer_enter;  // the node under the pointer
  bool dragging = false;
  bool used = false;
  // A potential-drag handler clears it to start the drag at the first move
  // instead of after the drag threshold (a slider follows at once).
  bool use_drag_threshold = true;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& event) = 0;
};

// Calls `method` on every live component of `node` that implements Handler;
// each call is guarded. Returns whether any component took it.
template <class Handler>
bool ExecuteOn(Node* node, PointerEventData& event, void (Handler::*method)(PointerEventData&)) {
  if (!node || !node->ActiveInHierarchy()) return false;
  bool handled = false;
  const size_t count = node->Components().size();
  for (size_t i = 0; i < count && i < node->Components().size(); ++i) {
    Component* component = node->Components()[i].get();
    auto* handler = dynamic_cast<Handler*>(component);
    if (!handler || !component->IsActiveAndEnabled()) continue;
    handled = true;
    RunGuardedAt([&] { return component->TypeName() + " pointer event on " + node->Path(); },
                 [&] { (handler->*method)(event); });
  }
  return handled;
}

// The first of `node` and its ancestors with a live handler, or null.
template <class Handler>
Node* FindHandler(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return node;
    }
  }
  return nullptr;
}

// Sends to the first of `node` and its ancestors with a handler; returns that node.
template <class Handler>
Node* ExecuteHierarchy(Node* node, PointerEventData& event, void (Handler::*method)(PointerEventData&)) {
  Node* target = FindHandler<Handler>(node);
  if (target) ExecuteOn(target, event, method);
  return target;
}

// Hands an event on to the enclosing elements: every live handler on every
// ancestor of `node` (parent, grandparent, ... up to the top), nearest first.
// A nested scroll view passes a drag it does not take to the views around it.
// Returns whether any ancestor took it.
template <class Handler>
bool ExecuteOnAncestors(Node* node, PointerEventData& event, void (Handler::*method)(PointerEventData&)) {
  bool handled = false;
  for (Node* ancestor = node ? node->Parent() : nullptr; ancestor; ancestor = ancestor->Parent()) {
    handled = ExecuteOn(ancestor, event, method) || handled;
  }
  return handled;
}

}  // namespace platform
