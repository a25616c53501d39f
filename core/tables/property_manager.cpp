/*
 * Serves unit rows from the current GameContext's holder, loading the table on first access;
 * loaded_ is set after the load, so one that throws is retried next time.
 */
#include "core/tables/property_manager.h"

#include "core/game_context.h"
#include "core/tables/json_tables.h"
#include "core/tables/table_lookups.h"

namespace game {

PropertyManager& PropertyManager::Instance() { return GameContext::Current().properties; }

void PropertyManager::Load() {
  GunPropList = LoadGunPropertyTable();
  loaded_ = true;
}

const GunPropertyData& PropertyManager::GetGunProp(int i) {
  if (!loaded_) Load();
  return RowAt(GunPropList, i, kGunsPropertyPath);
}

}  // namespace game
