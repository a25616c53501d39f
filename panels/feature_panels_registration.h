#pragma once
// The feature panels: their component types and their packaged templates.
//
// One line per panel. X(Panel) registers the component type `Panel` under the
// name of ComPanelType::Panel (so the kind must exist) and lists its template
// "ComResources/2DPrefabs/<Panel>", whose top node carries that name and a
// `Panel` component. docs/adding-a-panel.md tells the whole recipe.

#include <array>
#include <string_view>

#include "platform/res/component_registry.h"

#define TARNVALE_FEATURE_PANELS(X) \
  X(LevelUpPanel)                  \
  X(UnlockPanel)                   \
  X(PlayerLevelPanel)              \
  X(GiftBoxPanel)                  \
  X(GetCashPanel)                  \
  X(CashOutPanel)                  \
  X(StorePanel)                    \
  X(StorePopPanel)                 \
  X(VIPPanel)                      \
  X(RotateWheelPanel)              \
  X(SignInPanel)

namespace game {

#define TARNVALE_FEATURE_PANEL_TEMPLATE(Panel) std::string_view{"ComResources/2DPrefabs/" #Panel},

// The packaged templates, each named after its panel kind, in list order.
inline constexpr std::array kFeaturePanelTemplates{TARNVALE_FEATURE_PANELS(TARNVALE_FEATURE_PANEL_TEMPLATE)};

#undef TARNVALE_FEATURE_PANEL_TEMPLATE

void RegisterFeaturePanelComponents(platform::ComponentRegistry& registry);

// Adds the templates to the current panel template list; one already listed
// under the same name is left in front, so a screen's own layout wins.
void AddFeaturePanelTemplates();

}  // namespace game
