// Writes the save of a full board (bench/full_board_save.h) into the private
// data directory given, as a previous run of the game would have left it, so
// a window run of the game opens on that board (tools/bench/window_figures.py).
//
//   bench-write_full_board_save HOME [DATA_DIR]

#include <cstdio>
#include <exception>
#include <string>

#include "bench/full_board_save.h"
#include "platform/res/resources.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/log.h"
#include "support/save_fixtures.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s HOME [DATA_DIR]\n", argv[0]);
    return 2;
  }
  try {
    platform::Log::SetEnabled(false);
    platform::SetPrivateDataDirectory(argv[1]);
    platform::Resources::SetDataRoot(argc > 2 ? std::string(argv[2]) : std::string(TARNVALE_SOURCE_DIR) + "/data");
    game::SaveDataCom save = game::SaveDataCom::GetDefaultSaveData();
    bench::ShapeFullBoard(save, bench::kBoardSlots);
    game::WriteSaveFile(save);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "cannot write the save: %s\n", error.what());
    return 1;
  }
  return 0;
}
