#include "app/game_registration.h"

#include "ads/ads_registration.h"
#include "core/core_registration.h"
#include "platform/res/component_registry.h"
#include "platform/ui/ui_widgets_registration.h"

namespace app {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  // Each game folder adds its registration call here as it gains layout components.
  platform::RegisterUiWidgetComponents(registry);
  game::RegisterCoreComponents(registry);
  game::RegisterAdsComponents(registry);
}

}  // namespace app
