/*
 * Builds the save file's path from the directory's path, so both move together.
 */
#include "core/get_const.h"

#include "platform/runtime/app_paths.h"

namespace game {

std::string GetConst::SAVEDATA_DIRECTORY() { return platform::PrivateDataDirectory().string() + "/ComData"; }

std::string GetConst::SAVEDATA_FILENAME() { return SAVEDATA_DIRECTORY() + "/ComSave"; }

}  // namespace game
