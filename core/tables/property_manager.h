#pragma once
// A second holder of the unit table for the screens that only need a unit's
// row (its picture index). It keeps its own copy of "Data/GunsProperty",
// loaded on first use.

#include <vector>

#include "core/tables/table_records.h"

namespace game {

class PropertyManager {
 public:
  // The holder of the current runtime's game.
  static PropertyManager& Instance();

  // Loads "Data/GunsProperty" into GunPropList, replacing what was there.
  void Load();
  bool IsLoaded() const { return loaded_; }

  // Row i of the unit table, loading the table first if needed; an index
  // outside the table is a programming error.
  const GunPropertyData& GetGunProp(int i);

  std::vector<GunPropertyData> GunPropList;

 private:
  bool loaded_ = false;
};

}  // namespace game
