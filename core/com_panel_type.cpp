/*
 * Names a panel kind from the table sharing the enumeration's list macro.
 */
#include "core/com_panel_type.h"

namespace game {

std::string ToString(ComPanelType panelType) {
  return platform::EnumNameOrNumber(kComPanelTypeNames, static_cast<std::int32_t>(panelType));
}

}  // namespace game
