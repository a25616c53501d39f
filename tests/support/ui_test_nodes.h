#pragma once
// Small screen pieces for the user-interface tests: boxes that take touches,
// a text stand-in, and a recorder of pointer events.

#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text_target.h"

namespace platform::testing {

// A text that only keeps its string (enough for widgets that show text).
class FakeText final : public Graphic, public ITextTarget {
 public:
  void SetText(const std::string& utf8) override { text = utf8; }
  std::string GetText() const override { return text; }
  std::string text;
};

// A node with a touchable graphic, `size` big, its centre at `center` in its
// parent's space (default anchors and pivot: the parent's centre).
inline Node* MakeBox(const std::string& name, Node* parent, Vec2 center, Vec2 size) {
  Node* node = Node::Create(name, parent);
  node->rect.sizeDelta = size;
  if (parent) {
    node->rect.anchoredPosition = center;
  } else {
    node->SetLocalPosition(center);
  }
  node->AddComponent<Graphic>();
  return node;
}

// What a PointerRecorder writes down besides presses, clicks and drags.
struct RecordAlso {
  bool hover = false;      // enter, exit
  bool moves = false;      // every drag step
  bool potential = false;  // potential drag
};

// Records the pointer events it gets as "<node>.<event>".
class PointerRecorder final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IPointerEnterHandler,
                              public IPointerExitHandler,
                              public IInitializePotentialDragHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler,
                              public IDropHandler {
 public:
  explicit PointerRecorder(std::vector<std::string>& log, RecordAlso also = {}) : log_(log), also_(also) {}
  void OnPointerDown(PointerEventData&) override { Record("down"); }
  void OnPointerUp(PointerEventData&) override { Record("up"); }
  void OnPointerClick(PointerEventData&) override { Record("click"); }
  void OnPointerEnter(PointerEventData&) override {
    if (also_.hover) Record("enter");
  }
  void OnPointerExit(PointerEventData&) override {
    if (also_.hover) Record("exit");
  }
  void OnInitializePotentialDrag(PointerEventData&) override {
    if (also_.potential) Record("potential-drag");
  }
  void OnBeginDrag(PointerEventData&) override { Record("begin-drag"); }
  void OnDrag(PointerEventData&) override {
    if (also_.moves) Record("drag");
  }
  void OnEndDrag(PointerEventData&) override { Record("end-drag"); }
  void OnDrop(PointerEventData& event) override {
    Record("drop:" + (event.pointer_drag ? event.pointer_drag->name : std::string("?")));
  }

 private:
  void Record(const std::string& what) { log_.push_back(GetNode()->name + "." + what); }
  std::vector<std::string>& log_;
  RecordAlso also_;
};

// Records presses and clicks only (an element that does not drag).
class PressRecorder final : public Component,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerClickHandler {
 public:
  explicit PressRecorder(std::vector<std::string>& log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Record("down"); }
  void OnPointerUp(PointerEventData&) override { Record("up"); }
  void OnPointerClick(PointerEventData&) override { Record("click"); }

 private:
  void Record(const std::string& what) { log_.push_back(GetNode()->name + "." + what); }
  std::vector<std::string>& log_;
};

}  // namespace platform::testing
