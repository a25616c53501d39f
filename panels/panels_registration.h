#pragma once
// Registers the panel stack's and the feature panels' layout components.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterPanelComponents(platform::ComponentRegistry& registry);

}  // namespace game
