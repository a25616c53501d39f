#pragma once
// A full-screen layer that blocks touches around the guide masks below it in
// the hierarchy, so that while a guide is up only its holes can be pressed.

#include <vector>

#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/touch_filter.h"

namespace game {

class GuideMask;

class GuideTarget : public platform::Image, public platform::ITouchFilter {
 public:
  // Every mask below this layer, hidden ones included, in hierarchy order.
  std::vector<platform::Ref<GuideMask>> exObj;

  void Awake() override;

  // At the first shown mask: takes the touch outside that mask's rect, and
  // inside it wherever the mask itself takes it (everywhere but its open
  // hole), so the dim part of the mask blocks too. With no mask shown the
  // layer takes nothing.
  bool IsTouchValid(platform::Vec2 world_position) override;

  // The graphic's fields and the picture; the rest of the image is not laid out.
  static constexpr auto Fields() {
    return platform::FieldList(platform::Graphic::Fields(), platform::FieldOf("sprite", &platform::Image::sprite));
  }
};

}  // namespace game
