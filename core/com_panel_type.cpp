#include "core/com_panel_type.h"

namespace game {

std::string ToString(ComPanelType panelType) {
  const auto value = static_cast<std::int32_t>(panelType);
  if (value < 0 || value >= kComPanelTypeCount) return std::to_string(value);
  return std::string(kComPanelTypeNames[static_cast<std::size_t>(value)]);
}

}  // namespace game
