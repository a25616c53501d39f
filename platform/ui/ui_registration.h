#pragma once
// Registers the widget component types with the template loader.

namespace platform {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace platform
