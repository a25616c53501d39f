/*
 * Copies the four sheen settings, once at start, into the material properties beside each graphic
 * in this node's tree; changing the fields afterwards does not reach the materials.
 */
#include "mainscreen/guns_liu_guang.h"

#include "platform/runtime/node.h"
#include "platform/ui/material_properties.h"

namespace game {

namespace material = platform::material_property;

void GunsLiuGuang::Start() {
  rs.clear();
  for (platform::Graphic* graphic : GetNode()->GetComponentsInChildren<platform::Graphic>(true)) {
    rs.emplace_back(graphic);
    platform::Node* node = graphic->GetNode();
    // One node can carry several property sets, and each of them gets the same four values.
    std::vector<platform::MaterialProperties*> materials = node->GetComponents<platform::MaterialProperties>();
    if (materials.empty()) materials.push_back(node->AddComponent<platform::MaterialProperties>());
    for (platform::MaterialProperties* properties : materials) {
      properties->SetFloat(material::kSheenWidth, width);
      properties->SetFloat(material::kSheenInterval, intervalTime);
      properties->SetFloat(material::kSheenSlant, offestX);
      properties->SetFloat(material::kSheenSweepTime, loopOnecTime);
    }
  }
}

}  // namespace game
