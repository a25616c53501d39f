#pragma once
// Paths that more than one part of the game uses.

#include <string>

namespace game {

struct GetConst {
  // The private data directory followed by "/ComData", and the save file in
  // it. Read from platform::PrivateDataDirectory() on each call, so a
  // directory set by --home (or by a test) before first use is the one used.
  static std::string SAVEDATA_DIRECTORY();
  static std::string SAVEDATA_FILENAME();

  static constexpr const char* RESOURCE_ICONPATH = "ComResources/2DPrefabs/";
  static constexpr const char* RESOURCE_GUNUIPATH = "ComResources/Gun/";
  static constexpr const char* AUDIO_DIRECTORY = "ComResources/Audio/";
  static constexpr const char* PREFAB_DIRECTORY_SOUND = "ComResources/Sound/";
};

}  // namespace game
