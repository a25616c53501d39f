#pragma once
// The coin-collecting hand: while the player drags it over the board, every
// unit the finger enters pays out its stored coins.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace game {

class DragHand : public platform::Component,
                 public platform::IBeginDragHandler,
                 public platform::IDragHandler,
                 public platform::IEndDragHandler {
 public:
  platform::Ref<platform::Node> dragedImage;
  platform::Ref<platform::Node> icon;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("dragedImage", &DragHand::dragedImage),
                               platform::FieldOf("icon", &DragHand::icon));
  }

  void Awake() override;
  void OnBeginDrag(platform::PointerEventData& event) override;
  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;

 private:
  static bool Blocked();

  platform::Tween scale_;
  platform::Vec2 restPosition_;
};

}  // namespace game
