#include "app/game_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/ui_registration.h"

namespace app {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  platform::RegisterUiComponents(registry);
  // Each game folder adds its registration call here as it gains layout components.
}

}  // namespace app
