#include "platform/ui/ui_widgets_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_event_listener.h"

namespace platform {
namespace {

template <class T>
ComponentTypeBuilder<T>& SelectableFields(ComponentTypeBuilder<T>& type) {
  return type.Field("interactable", static_cast<bool T::*>(&Selectable::interactable))
      .Field("transition", static_cast<Selectable::Transition T::*>(&Selectable::transition))
      .Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&Selectable::targetGraphic))
      .Field("highlightedColor", static_cast<Color T::*>(&Selectable::highlightedColor))
      .Field("pressedColor", static_cast<Color T::*>(&Selectable::pressedColor))
      .Field("disabledColor", static_cast<Color T::*>(&Selectable::disabledColor));
}

}  // namespace

void RegisterUiWidgetComponents(ComponentRegistry& registry) {
  auto button = registry.Register<Button>("Button");
  SelectableFields(button);

  auto toggle = registry.Register<Toggle>("Toggle");
  SelectableFields(toggle)
      .Field("isOn", &Toggle::is_on_)
      .Field("group", &Toggle::group_)
      .Field("graphic", &Toggle::graphic);

  registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);

  auto slider = registry.Register<Slider>("Slider");
  SelectableFields(slider)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_)
      .Field("direction", &Slider::direction)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect);

  registry.Register<ScrollView>("ScrollView")
      .Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("movementType", &ScrollView::movementType)
      .Field("elasticity", &ScrollView::elasticity)
      .Field("inertia", &ScrollView::inertia)
      .Field("decelerationRate", &ScrollView::decelerationRate);

  auto dropdown = registry.Register<Dropdown>("Dropdown");
  SelectableFields(dropdown)
      .Field("template", &Dropdown::listTemplate)
      .Field("captionText", &Dropdown::captionText)
      .Field("itemText", &Dropdown::itemText)
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value_);

  auto input = registry.Register<InputField>("InputField");
  SelectableFields(input)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("text", &InputField::text_);

  registry.Register<RectMask>("RectMask");
  registry.Register<UIEventListener>("UIEventListener");
}

}  // namespace platform
