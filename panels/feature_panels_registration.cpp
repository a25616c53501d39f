/*
 * Expands the single panel list twice, once into component registrations and once, through
 * kFeaturePanelTemplates, into template loading, so a new list line reaches both.
 * RotateWheelAnimator is not in that list and is registered separately.
 */
#include "panels/feature_panels_registration.h"

#include "core/com_panel_type.h"
#include "core/panel_templates.h"
#include "panels/cash_out_panel.h"
#include "panels/get_cash_panel.h"
#include "panels/gift_box_panel.h"
#include "panels/level_up_panel.h"
#include "panels/player_level_panel.h"
#include "panels/rotate_wheel_animator.h"
#include "panels/rotate_wheel_panel.h"
#include "panels/sign_in_panel.h"
#include "panels/store_panel.h"
#include "panels/store_pop_panel.h"
#include "panels/unlock_panel.h"
#include "panels/vip_panel.h"
#include "platform/res/template.h"

namespace game {

void RegisterFeaturePanelComponents(platform::ComponentRegistry& registry) {
// For CashOutPanel this yields
// registry.Register<CashOutPanel>(ToString(ComPanelType::CashOutPanel)).
#define TARNVALE_REGISTER_FEATURE_PANEL(Panel) registry.Register<Panel>(ToString(ComPanelType::Panel));
  TARNVALE_FEATURE_PANELS(TARNVALE_REGISTER_FEATURE_PANEL)
#undef TARNVALE_REGISTER_FEATURE_PANEL
  registry.Register<RotateWheelAnimator>("RotateWheelAnimator");
}

void AddFeaturePanelTemplates() {
  PanelTemplates& templates = PanelTemplates::Current();
  for (std::string_view path : kFeaturePanelTemplates) {
    platform::TemplateRef panelTemplate = platform::LoadTemplate(path);
    // The lookup uses the loaded template's own name, not its path, so calling this again adds no
    // duplicates.
    if (!templates.Find(TemplateName(*panelTemplate))) templates.Add(std::move(panelTemplate));
  }
}

}  // namespace game
