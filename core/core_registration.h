#pragma once
// Registers the layout components of the application core.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterCoreComponents(platform::ComponentRegistry& registry);

}  // namespace game
