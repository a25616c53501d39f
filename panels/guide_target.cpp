/*
 * Collects the masks once in Awake and lets the first shown one alone decide each touch. Masks
 * added below the layer later are not noticed until Awake runs again.
 */
#include "panels/guide_target.h"

#include "panels/guide_mask.h"
#include "platform/runtime/node.h"

namespace game {

void GuideTarget::Awake() {
  exObj.clear();
  for (GuideMask* mask : GetNode()->GetComponentsInChildren<GuideMask>(true)) exObj.emplace_back(mask);
}

bool GuideTarget::IsTouchValid(platform::Vec2 world_position) {
  for (const auto& ref : exObj) {
    GuideMask* mask = ref.Get();
    if (!mask || !mask->GetNode()->ActiveInHierarchy()) continue;
    if (!mask->GetNode()->ContainsWorldPoint(world_position)) return true;
    return mask->IsTouchValid(world_position);
  }
  return false;
}

}  // namespace game
