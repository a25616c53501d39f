#pragma once
// Registers the board's layout components with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterBoardComponents(platform::ComponentRegistry& registry);

}  // namespace game
