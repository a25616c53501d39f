#include "app/game_registration.h"

#include "board/board_registration.h"
#include "core/core_registration.h"
#include "reporting/reporting_registration.h"
#include "platform/res/component_registry.h"
#include "platform/ui/ui_registration.h"
#include "platform/ui/ui_widgets_registration.h"

namespace app {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
  platform::RegisterUiComponents(registry);
  platform::RegisterUiWidgetComponents(registry);
  game::RegisterCoreComponents(registry);
  game::RegisterBoardComponents(registry);
  game::RegisterReportingComponents(registry);
}

}  // namespace app
