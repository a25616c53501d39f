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

inline constexpr int kBoardSlots = game::SpacesManager::maxSpaceCount;

// The lowest player level whose row in the level table opens every slot.
inline int LevelOpeningEverySlot() {
  for (const game::PlayerLevelsInfo& row : game::LoadPlayerLevelsTable()) {
    if (std::stoi(row.maxSpace) >= kBoardSlots) return std::stoi(row.playerLevel);
  }
  throw std::runtime_error("no player level opens all " + std::to_string(kBoardSlots) + " slots");
}

// Past both guides, every slot open, `units` units two of a level from the
// unit index `topUnit` down (the first pair below the top is what the merge
// hint points at), all accruing from now. By default from the top level,
// whose storage caps (23 to 60 minutes of game time) outlast long runs.
inline void ShapeFullBoard(game::SaveDataCom& save, int units, int topUnit = game::BowsManager::kMaxLevelLimit - 1,
                           double coins = 4.2e15) {
  save.WeatherGuide = true;
  save.WeatherGuideStep = 1;
  save.CombineGuide = true;
  save.PlayerLevel = LevelOpeningEverySlot();
  save.MaxGunLevel = topUnit + 1;
  save.CoinsNum = coins;
  save.DiamondNum = 360;
  save.PlantList = std::vector<std::optional<game::PlantSaveData>>(kBoardSlots);
  for (int slot = 0; slot < units; ++slot) {
    (*save.PlantList)[static_cast<size_t>(slot)] = game::PlantSaveData(topUnit - slot / 2);
  }
}

}  // namespace bench
