#include "ads/ads_registration.h"

#include "ads/ad_manager.h"
#include "ads/csj_ad_manager.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterAdsComponents(platform::ComponentRegistry& registry) {
  registry.Register<AdManager>("AdManager");
  // Made by the hub, never placed in a layout; registered for its name in reports.
  registry.Register<CSJAdManager>("CSJAdManager");
}

}  // namespace game
