#pragma once
// Registers the layout components of the weather screens and client.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterWeatherComponents(platform::ComponentRegistry& registry);

}  // namespace game
