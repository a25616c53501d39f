/*
 * Enters the interactive components into the registry, one Register call per type. Toggle names
 * this function as a friend, so a change of signature must be made there too.
 */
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

void RegisterUiWidgetComponents(ComponentRegistry& registry) {
  registry.Register<Button>("Button");
  // Toggle binds isOn by member pointer, so a loaded value bypasses Set; OnEnable and Start show
  // the mark.
  registry.Register<Toggle>("Toggle");
  registry.Register<ToggleGroup>("ToggleGroup");
  registry.Register<Slider>("Slider");
  registry.Register<ScrollView>("ScrollView");
  registry.Register<Dropdown>("Dropdown");
  registry.Register<InputField>("InputField");
  registry.Register<RectMask>("RectMask");
  registry.Register<UIEventListener>("UIEventListener");
}

}  // namespace platform
