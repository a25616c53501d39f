#pragma once
// Registers the interactive widgets with the template loader under their
// names: Button, Toggle, ToggleGroup, Slider, ScrollView, Dropdown,
// InputField, RectMask and UIEventListener (no fields: its callbacks are set
// by code, so a copy of an element gets a listener without callbacks).

namespace platform {

class ComponentRegistry;

void RegisterUiWidgetComponents(ComponentRegistry& registry);

}  // namespace platform
