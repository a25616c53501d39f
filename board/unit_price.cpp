/*
 * Computes a unit's price from its table row and a saved growth factor, which each raise
 * multiplies.
 */
#include "board/unit_price.h"

#include <cstddef>
#include <vector>

#include "board/compose_game_controller.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "core/save_data_com.h"
#include "core/tables/table_lookups.h"

namespace game {
namespace {

const GunPropertyData& Unit(int unit) {
  return RowAt(GameManager::Instance()->gunPropertyDatas, unit, "Data/GunsProperty");
}

}  // namespace

// For example, a base of 100 with growth 1.2 and discount 0.5 gives 60.
double UnitCoinPrice(int unit) {
  const SaveDataCom& save = SaveDataCom::Instance();
  const ComposeGameController* controller = ComposeGameController::Instance();
  const double base = GameManager::GetDouble(Unit(unit).planePrice);
  // Without a saved list no price has been raised yet, so growth is 1.
  const double growth = save.BeiList ? save.BeiList->at(static_cast<std::size_t>(unit)) : 1.0;
  const double discount = controller ? static_cast<double>(controller->Discount) : 1.0;
  return base * growth * discount;
}

void RaiseUnitPrice(int unit) {
  SaveDataCom& save = SaveDataCom::Instance();
  // Parsed before the list is touched, so a throw here leaves the saved factors unchanged.
  const double coefficient = ParseDouble(Unit(unit).planePriceCoefficient);
  if (!save.BeiList) save.BeiList = std::vector<double>(ComposeGameController::kUnitCount, 1.0);
  save.BeiList->at(static_cast<std::size_t>(unit)) *= coefficient;
}

}  // namespace game
