#pragma once
// A scroll view nested in another: a drag along the axis it does not scroll
// goes to the scroll views around it, so a vertical list inside a sideways
// pager lets the pager take sideways drags.

#include "platform/runtime/field_list.h"
#include "platform/ui/scroll_view.h"

namespace game {

class SubScroll : public platform::ScrollView {
 public:
  // The drag under way is handed to the enclosing scroll views.
  bool routeToParent = false;

  void OnInitializePotentialDrag(platform::PointerEventData& event) override;
  void OnBeginDrag(platform::PointerEventData& event) override;
  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;

  // The scroll view's layout fields (a plain ScrollView has none), then its own.
  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("content", &platform::ScrollView::content),
                               platform::FieldOf("viewport", &platform::ScrollView::viewport),
                               platform::FieldOf("horizontal", &platform::ScrollView::horizontal),
                               platform::FieldOf("vertical", &platform::ScrollView::vertical),
                               platform::FieldOf("movementType", &platform::ScrollView::movementType),
                               platform::FieldOf("elasticity", &platform::ScrollView::elasticity),
                               platform::FieldOf("inertia", &platform::ScrollView::inertia),
                               platform::FieldOf("decelerationRate", &platform::ScrollView::decelerationRate),
                               platform::FieldOf("routeToParent", &SubScroll::routeToParent));
  }
};

}  // namespace game
