#pragma once
// Registers the guide overlays with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterGuideComponents(platform::ComponentRegistry& registry);

}  // namespace game
