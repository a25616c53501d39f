/*
 * Reads and sets the panel manager's language flag; the query copes with a missing manager.
 */
#include "reporting/chinese_mode.h"

#include "core/panel_manager.h"

namespace game {

bool IsChineseMode() {
  const PanelManager* manager = PanelManager::ExistingInstance();
  return manager == nullptr || manager->isChinese;
}

void SetChineseMode(bool chinese) { PanelManager::Instance()->isChinese = chinese; }

}  // namespace game
