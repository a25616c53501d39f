#pragma once
// A scroll view nested in another: a drag along the axis it does not scroll
// goes to the scroll views around it, so a vertical list inside a sideways
// pager lets the pager take sideways drags.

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
};

}  // namespace game
