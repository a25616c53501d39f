#pragma once
// A dim layer drawn over the whole rect except a hole over `TargetItem`. With
// `IsRaycast` the hole lets touches reach what lies below; the rest of the
// layer takes them.

#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/shape.h"
#include "platform/ui/touch_filter.h"

namespace game {

class GuideMask : public platform::Shape, public platform::ITouchFilter {
 public:
  platform::Ref<platform::Node> TargetItem;
  bool IsRaycast = true;

  static constexpr auto Fields() {
    return platform::FieldList(Graphic::Fields(), platform::FieldOf("TargetItem", &GuideMask::TargetItem),
                               platform::FieldOf("IsRaycast", &GuideMask::IsRaycast));
  }

  // The hole's corners in the mask's local space, as last drawn.
  platform::Vec2 targetMin;
  platform::Vec2 targetMax;

  void Awake() override;
  void Update() override;

  // Takes the touch unless it falls in the hole of a shown target that lets
  // touches through.
  bool IsTouchValid(platform::Vec2 world_position) override;

  // Refills the mesh from the current rect and hole.
  void Redraw();

 private:
  platform::Node* ShownTarget() const;

  platform::Vec2 drawnSize_{-1, -1};
};

}  // namespace game
