#pragma once
// Registers the effect component types (particles, animator, material) with
// the template loader.

namespace platform {

class ComponentRegistry;

void RegisterEffectComponents(ComponentRegistry& registry);

}  // namespace platform
