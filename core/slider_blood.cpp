#include "core/slider_blood.h"

namespace game {

void SliderBlood::Start() {
  const platform::Node* parent = GetNode()->Parent();
  const platform::Node* slider_node = parent ? parent->Parent() : nullptr;
  Slider = slider_node ? slider_node->GetComponent<platform::Slider>() : nullptr;
  FitTextureWindow();
}

// Rect changes come from the slider's value (its fill anchors) and from
// layout; either is seen here once the frame's updates are done.
void SliderBlood::LateUpdate() {
  if (!(GetNode()->Size() == fitted_size_)) FitTextureWindow();
}

void SliderBlood::FitTextureWindow() {
  fitted_size_ = GetNode()->Size();
  const platform::Slider* slider = Slider.Get();
  if (!slider) return;
  texture_window = {0, 0, slider->Value(), 1};
}

}  // namespace game
