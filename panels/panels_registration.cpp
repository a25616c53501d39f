/*
 * Ties component classes to the names they are registered under. The names are separate string
 * literals, so renaming a class does not rename its entry, and both must be changed together where
 * they should match.
 */
#include "panels/panels_registration.h"

#include "core/panel_base.h"
#include "core/panel_manager.h"
#include "panels/language_label.h"
#include "panels/tips_ad.h"
#include "panels/tips_item.h"
#include "panels/tips_manager.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterPanelComponents(platform::ComponentRegistry& registry) {
  registry.Register<PanelManager>("PanelManager");
  registry.Register<PanelBase>("PanelBase");
  registry.Register<LanguageLabel>("LanguageLabel");

  registry.Register<TipsManager>("TipsManager");
  registry.Register<TipsItem>("TipsItem");
  registry.Register<TipsAd>("TipsAd");
}

}  // namespace game
