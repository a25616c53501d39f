#pragma once
// Registers the reward bubbles' layout components with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterBubbleComponents(platform::ComponentRegistry& registry);

}  // namespace game
