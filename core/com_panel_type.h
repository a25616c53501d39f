#pragma once
// The popup panel kinds. A kind's template is the panel template whose name
// equals the member's name exactly.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/enum_list.h"

namespace game {

#define TARNVALE_COM_PANEL_TYPES(X) \
  X(RotateWheelPanel, 0)            \
  X(StorePanel, 1)                  \
  X(LevelUpPanel, 2)                \
  X(SignInPanel, 3)                 \
  X(PlayerLevelPanel, 4)            \
  X(UnlockPanel, 5)                 \
  X(RewardPanel, 6)                 \
  X(TutorialPanel, 7)               \
  X(StorePopPanel, 8)               \
  X(GiftBoxPanel, 9)                \
  X(VIPPanel, 10)                   \
  X(CashOutPanel, 11)               \
  X(GetCashPanel, 12)               \
  X(WeatherPanel, 13)               \
  X(ComposeUIManager, 14)

enum class ComPanelType : std::int32_t { TARNVALE_COM_PANEL_TYPES(PLATFORM_ENUM_MEMBER) };

inline constexpr std::array kComPanelTypeNames = {TARNVALE_COM_PANEL_TYPES(PLATFORM_ENUM_NAME)};
inline constexpr int kComPanelTypeCount = static_cast<int>(kComPanelTypeNames.size());
static_assert(platform::RunsFromZero({TARNVALE_COM_PANEL_TYPES(PLATFORM_ENUM_VALUE)}));

// The member's name ("StorePanel"); a value outside the enumeration gives its number.
std::string ToString(ComPanelType panelType);

}  // namespace game
