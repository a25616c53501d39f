#pragma once
// Registers the layout components of the weather screen and the city selection.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterWeatherScreenComponents(platform::ComponentRegistry& registry);

}  // namespace game
