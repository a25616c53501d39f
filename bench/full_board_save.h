#pragma once
// The save of a player whose 20 slots are all open and full, for the
// benchmarks that measure the game on a full board.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/bows_manager.h"
#include "board/spaces_manager.h"
#include "core/save_data_com.h"
#include "core/tables/json_tables.h"

namespace bench {

constexpr int kSlots = game::SpacesManager::maxSpaceCount;

// The lowest player level whose row in the level table opens every slot.
inline int LevelOpeningEverySlot() {
  for (const game::PlayerLevelsInfo& row : game::LoadPlayerLevelsTable()) {
    if (std::stoi(row.maxSpace) >= kSlots) return std::stoi(row.playerLevel);
  }
  throw std::runtime_error("no player level opens all " + std::to_string(kSlots) + " slots");
}

// Past both guides, every slot open, `units` units two of a level from the
// unit index `topUnit` down (the first pair below the top is what the merge
// hint points at), all accruing from now.
inline void ShapeFullBoard(game::SaveDataCom& save, int units, int topUnit, double coins) {
  save.WeatherGuide = true;
  save.WeatherGuideStep = 1;
  save.CombineGuide = true;
  save.PlayerLevel = LevelOpeningEverySlot();
  save.MaxGunLevel = topUnit + 1;
  save.CoinsNum = coins;
  save.DiamondNum = 360;
  save.PlantList = std::vector<std::optional<game::PlantSaveData>>(kSlots);
  for (int slot = 0; slot < units; ++slot) {
    (*save.PlantList)[static_cast<size_t>(slot)] = game::PlantSaveData(topUnit - slot / 2);
  }
}

}  // namespace bench
