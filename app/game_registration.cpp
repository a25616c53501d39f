/*
 * Hands one component registry to the registration functions of the platform layer and then of the
 * game folders, keeping no state of its own. The program's main passes the global registry, and
 * does so before it makes the game context, installs the packaged screens and starts the game, so
 * the types are registered by the time the first screen is loaded.
 */
#include "app/game_registration.h"

#include "ads/ads_registration.h"
#include "board/board_registration.h"
#include "board/bubble_registration.h"
#include "core/audio_registration.h"
#include "core/core_registration.h"
#include "core/screen_flow_registration.h"
#include "mainscreen/hud_registration.h"
#include "mainscreen/main_screen_registration.h"
#include "panels/feature_panels_registration.h"
#include "panels/guide_registration.h"
#include "panels/panels_registration.h"
#include "platform/audio/audio_registration.h"
#include "platform/res/component_registry.h"
#include "platform/ui/effect_registration.h"
#include "platform/ui/ui_registration.h"
#include "platform/ui/ui_widgets_registration.h"
#include "reporting/reporting_registration.h"
#include "weather/weather_registration.h"
#include "weather/weather_screen_registration.h"

namespace app {

// The registry is borrowed for the call only. A failure thrown by one step passes straight to the
// caller, and the steps before it are not undone.
void RegisterGameComponents(platform::ComponentRegistry& registry) {
  platform::RegisterUiComponents(registry);
  platform::RegisterEffectComponents(registry);
  platform::RegisterAudioComponents(registry);
  platform::RegisterUiWidgetComponents(registry);
  game::RegisterCoreComponents(registry);
  // Not the same step as the platform's audio registration above: both headers are called
  // audio_registration.h, and only the folder in the include path tells them apart.
  game::RegisterAudioGameComponents(registry);
  game::RegisterScreenFlowComponents(registry);
  game::RegisterPanelComponents(registry);
  game::RegisterFeaturePanelComponents(registry);
  game::RegisterHudComponents(registry);
  game::RegisterGuideComponents(registry);
  game::RegisterBoardComponents(registry);
  game::RegisterMainScreenComponents(registry);
  // A folder can have more than one step, as board does with this one and the board step above, so
  // adding or removing a folder may touch several lines.
  game::RegisterBubbleComponents(registry);
  game::RegisterReportingComponents(registry);
  game::RegisterAdsComponents(registry);
  game::RegisterWeatherComponents(registry);
  game::RegisterWeatherScreenComponents(registry);
}

}  // namespace app
