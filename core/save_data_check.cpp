/*
 * Checks a loaded save against the table sizes and overwrites in place what cannot be used,
 * collecting one text line per repair. RepairSaveData passes the fields to a local Repairs object,
 * whose helpers leave a good value untouched and otherwise note the problem before changing it.
 * PlantList and BeiList are cut to length before their entries are checked, so entries cut off get
 * no line of their own.
 */
#include "core/save_data_check.h"

#include <algorithm>
#include <cmath>

#include "core/tables/json_tables.h"

namespace game {
namespace {

class Repairs {
 public:
  // Needs lowest <= highest, as std::clamp does, so the unit and player level counts must be at
  // least 1.
  template <class Number>
  void Clamp(std::string_view field, Number& value, Number lowest, Number highest) {
    const Number clamped = std::clamp(value, lowest, highest);
    if (clamped == value) return;
    Tell(std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(lowest) + ".." +
         std::to_string(highest) + "; set to " + std::to_string(clamped));
    value = clamped;
  }

  // A balance: not negative, and a number at all.
  template <class Number>
  void Balance(std::string_view field, Number& value) {
    // NaN and infinity fail the isfinite test and become 0, as does -5; the cast lets integer
    // fields share the check.
    if (std::isfinite(static_cast<double>(value)) && value >= 0) return;
    Tell(std::string(field) + " " + std::to_string(value) + " is not a balance; set to 0");
    value = 0;
  }

  // A multiplier: positive and finite.
  template <class Number>
  void Factor(std::string_view field, Number& value, Number neutral) {
    // Unlike a balance, zero is refused here and becomes the neutral value.
    if (std::isfinite(static_cast<double>(value)) && value > 0) return;
    Tell(std::string(field) + " " + std::to_string(value) + " is not a positive number; set to " +
         std::to_string(neutral));
    value = neutral;
  }

  // Keeps the first entries: 23 board slots with a limit of 20 lose slots 20 to 22.
  template <class List>
  void Cut(std::string_view field, List& list, std::size_t most) {
    if (list.size() <= most) return;
    Tell(std::string(field) + " has " + std::to_string(list.size()) + " entries; the ones after " +
         std::to_string(most) + " are dropped");
    list.resize(most);
  }

  void Tell(std::string line) { lines.push_back(std::move(line)); }

  std::vector<std::string> lines;
};

}  // namespace

// slotCount keeps its default, as neither table gives it.
SaveLimits SaveLimitsFromTables() {
  SaveLimits limits;
  limits.unitCount = static_cast<int>(LoadGunPropertyTable().size());
  limits.playerLevelCount = static_cast<int>(LoadPlayerLevelsTable().size());
  return limits;
}

std::vector<std::string> RepairSaveData(SaveDataCom& data, const SaveLimits& limits) {
  Repairs repairs;
  const auto isUnit = [&](int id) { return id >= 0 && id < limits.unitCount; };
  if (data.PlantList) {
    repairs.Cut("PlantList", *data.PlantList, static_cast<std::size_t>(limits.slotCount));
    for (std::size_t slot = 0; slot < data.PlantList->size(); ++slot) {
      std::optional<PlantSaveData>& unit = (*data.PlantList)[slot];
      if (!unit) continue;
      if (!isUnit(unit->Id)) {
        repairs.Tell("PlantList slot " + std::to_string(slot) + ": unit id " + std::to_string(unit->Id) +
                     " is not in the unit table; the unit is removed");
        // Empties the slot instead of erasing it, because the index is the board position and
        // later units would move.
        unit.reset();
        continue;
      }
    }
  }
  if (data.BeiList) {
    repairs.Cut("BeiList", *data.BeiList, static_cast<std::size_t>(limits.unitCount));
    for (std::size_t i = 0; i < data.BeiList->size(); ++i) {
      repairs.Factor("BeiList[" + std::to_string(i) + "]", (*data.BeiList)[i], 1.0);
    }
  }
  if (data.ExtraGuns) {
    std::vector<int>& queue = *data.ExtraGuns;
    for (int id : queue) {
      // Told before the erase, while the bad ids are still in the queue; the valid ones keep their
      // order.
      if (!isUnit(id)) repairs.Tell("ExtraGuns: unit id " + std::to_string(id) + " is not in the unit table; dropped");
    }
    std::erase_if(queue, [&](int id) { return !isUnit(id); });
  }
  repairs.Clamp("SignInTimes", data.SignInTimes, 0, 7);
  repairs.Balance("DiamondNum", data.DiamondNum);
  repairs.Balance("CoinsNum", data.CoinsNum);
  repairs.Clamp("PlayerLevel", data.PlayerLevel, 1, limits.playerLevelCount);
  repairs.Balance("PlayerExp", data.PlayerExp);
  repairs.Clamp("MaxGunLevel", data.MaxGunLevel, 1, limits.unitCount);
  repairs.Factor("speed", data.speed, 1.0f);
  repairs.Factor("income", data.income, 1.0f);
  repairs.Balance("LastSpeedTime", data.LastSpeedTime);
  repairs.Balance("LastIncomeTime", data.LastIncomeTime);
  repairs.Balance("NeedSendGunNum", data.NeedSendGunNum);
  // Ids start at 0, so 40 units allow 0 to 39, while MaxGunLevel runs from 1 to 40.
  repairs.Clamp("NowRandomGun", data.NowRandomGun, 0, limits.unitCount - 1);
  repairs.Balance("VIPLevel", data.VIPLevel);
  repairs.Balance("RMB_Number", data.RMB_Number);
  return std::move(repairs.lines);
}

}  // namespace game
