#include "core/com_panel_type.h"

#include <array>
#include <string_view>

namespace game {
namespace {

constexpr std::array<std::string_view, kComPanelTypeCount> kNames = {
    "RotateWheelPanel", "StorePanel", "LevelUpPanel",  "SignInPanel", "PlayerLevelPanel",
    "UnlockPanel",      "RewardPanel", "TutorialPanel", "StorePopPanel", "GiftBoxPanel",
    "VIPPanel",         "CashOutPanel", "GetCashPanel", "WeatherPanel", "ComposeUIManager",
};

}  // namespace

std::string ToString(ComPanelType panelType) {
  const auto value = static_cast<std::int32_t>(panelType);
  if (value < 0 || value >= kComPanelTypeCount) return std::to_string(value);
  return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace game
