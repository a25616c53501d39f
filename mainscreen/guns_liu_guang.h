#pragma once
// The sheen of the unit pictures: when the element starts, every material
// below it gets the four floats the drawing's sheen reads. A picture without
// a material gets one, so the sheen shows on it.

#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"

namespace game {

class GunsLiuGuang : public platform::Component {
 public:
  float width = 0;
  float intervalTime = 0;
  float offestX = 0;
  float loopOnecTime = 0;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("width", &GunsLiuGuang::width),
                               platform::FieldOf("intervalTime", &GunsLiuGuang::intervalTime),
                               platform::FieldOf("offestX", &GunsLiuGuang::offestX),
                               platform::FieldOf("loopOnecTime", &GunsLiuGuang::loopOnecTime));
  }

  std::vector<platform::Ref<platform::Graphic>> rs;

  void Start() override;
};

}  // namespace game
