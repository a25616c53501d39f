#pragma once
// Registers the components of event reporting with the template loader.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterReportingComponents(platform::ComponentRegistry& registry);

}  // namespace game
