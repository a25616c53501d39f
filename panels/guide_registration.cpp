/*
 * Binds the names of the four guide components to their types in the given registry, so it must
 * run before templates that use them are loaded.
 */
#include "panels/guide_registration.h"

#include "panels/combine_guide.h"
#include "panels/guide_mask.h"
#include "panels/guide_target.h"
#include "panels/weather_guide.h"
#include "platform/res/component_registry.h"
#include "platform/ui/ui_field_codecs.h"

namespace game {

void RegisterGuideComponents(platform::ComponentRegistry& registry) {
  registry.Register<GuideMask>("GuideMask");
  registry.Register<GuideTarget>("GuideTarget");
  registry.Register<CombineGuide>("CombineGuide");
  registry.Register<WeatherGuide>("WeatherGuide");
}

}  // namespace game
