#pragma once
// The level, unlock, gift-box and cash panels: their component types and
// their packaged templates.

#include <array>
#include <string_view>

#include "platform/res/component_registry.h"

namespace game {

// The packaged templates, each named after its panel kind.
inline constexpr std::array<std::string_view, 6> kFeaturePanelTemplates{
    "ComResources/2DPrefabs/LevelUpPanel",  "ComResources/2DPrefabs/UnlockPanel",
    "ComResources/2DPrefabs/PlayerLevelPanel", "ComResources/2DPrefabs/GiftBoxPanel",
    "ComResources/2DPrefabs/GetCashPanel",  "ComResources/2DPrefabs/CashOutPanel",
};

void RegisterFeaturePanelComponents(platform::ComponentRegistry& registry);

// Adds the templates to the current panel template list; one already listed
// under the same name is left in front, so a screen's own layout wins.
void AddFeaturePanelTemplates();

}  // namespace game
