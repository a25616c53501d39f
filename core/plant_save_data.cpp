/*
 * Stamps a newly made unit record with the current time.
 */
#include "core/plant_save_data.h"

namespace game {

PlantSaveData::PlantSaveData(int id) : Id(id), GrowedTime(0), ActivateTime(platform::DateTime::Now()) {}

}  // namespace game
