#pragma once
// Registers the advertising components with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterAdsComponents(platform::ComponentRegistry& registry);

}  // namespace game
