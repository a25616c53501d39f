#pragma once
// Registers the component types of every game folder with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace app {

void RegisterGameComponents(platform::ComponentRegistry& registry);

}  // namespace app
