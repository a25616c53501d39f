#pragma once
// The popup panel kinds. A kind's template is the panel template whose name
// equals the member's name exactly.

#include <cstdint>
#include <string>

namespace game {

enum class ComPanelType : std::int32_t {
  RotateWheelPanel = 0,
  StorePanel = 1,
  LevelUpPanel = 2,
  SignInPanel = 3,
  PlayerLevelPanel = 4,
  UnlockPanel = 5,
  RewardPanel = 6,
  TutorialPanel = 7,
  StorePopPanel = 8,
  GiftBoxPanel = 9,
  VIPPanel = 10,
  CashOutPanel = 11,
  GetCashPanel = 12,
  WeatherPanel = 13,
  ComposeUIManager = 14,
};

inline constexpr int kComPanelTypeCount = 15;

// The member's name ("StorePanel"); a value outside the enumeration gives its number.
std::string ToString(ComPanelType panelType);

}  // namespace game
