#pragma once
// The fill picture of a slider (two levels below it) that shows the left part
// of its picture as the value grows, instead of squeezing the whole picture:
// whenever its rect changes size, the texture window becomes x 0, y 0,
// width = the slider's value (0 … 1), height 1.

#include "platform/runtime/field_list.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace game {

class SliderBlood : public platform::Image {
 public:
  platform::Ref<platform::Slider> Slider;

  static constexpr auto Fields() {
    return platform::FieldList(platform::Image::Fields(), platform::FieldOf("Slider", &SliderBlood::Slider));
  }

  void Start() override;
  void LateUpdate() override;

 private:
  void FitTextureWindow();

  platform::Vec2 fitted_size_{-1, -1};
};

}  // namespace game
