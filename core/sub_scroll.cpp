/*
 * Decides once, when a drag begins, whether this view or its ancestors get it, and keeps the
 * answer in routeToParent so that the later drag events follow the same way.
 */
#include "core/sub_scroll.h"

#include <cmath>

namespace game {

using platform::ExecuteOnAncestors;
using platform::PointerEventData;

void SubScroll::OnInitializePotentialDrag(PointerEventData& event) {
  // At the press the direction is still unknown, so both the ancestors and this view are prepared.
  ExecuteOnAncestors(GetNode(), event, &platform::IInitializePotentialDragHandler::OnInitializePotentialDrag);
  ScrollView::OnInitializePotentialDrag(event);
}

void SubScroll::OnBeginDrag(PointerEventData& event) {
  // The movement since the press: the first move's own delta may be a few points only.
  const platform::Vec2 moved = event.position - event.press_position;
  const float across = std::fabs(moved.x);
  const float upright = std::fabs(moved.y);
  // In a vertical-only list a move of (30, -8) goes to the ancestors and (8, -30) stays. An exact
  // diagonal stays here too.
  routeToParent = (!horizontal && across > upright) || (!vertical && across < upright);
  if (routeToParent) {
    ExecuteOnAncestors(GetNode(), event, &platform::IBeginDragHandler::OnBeginDrag);
  } else {
    ScrollView::OnBeginDrag(event);
  }
}

void SubScroll::OnDrag(PointerEventData& event) {
  if (routeToParent) {
    ExecuteOnAncestors(GetNode(), event, &platform::IDragHandler::OnDrag);
  } else {
    ScrollView::OnDrag(event);
  }
}

void SubScroll::OnEndDrag(PointerEventData& event) {
  if (routeToParent) {
    ExecuteOnAncestors(GetNode(), event, &platform::IEndDragHandler::OnEndDrag);
  } else {
    ScrollView::OnEndDrag(event);
  }
  // Reset only after the end has been delivered to whoever had the drag.
  routeToParent = false;
}

}  // namespace game
