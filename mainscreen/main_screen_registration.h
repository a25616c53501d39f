#pragma once
// Registers the main screen's components with the layout loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterMainScreenComponents(platform::ComponentRegistry& registry);

}  // namespace game
