/*
 * Hides and recentres the parachute and box nodes, and shows the parachute on request, skipping
 * unset nodes.
 */
#include "board/air_drop.h"

namespace game {

void AirDrop::Reset() {
  for (platform::Node* part : {parachute.Get(), box.Get()}) {
    if (!part) continue;
    part->SetActive(false);
    part->rect.anchoredPosition = {0, 0};
  }
}

void AirDrop::TrunOnParachute() {
  if (parachute) parachute->SetActive(true);
}

}  // namespace game
