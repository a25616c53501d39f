#pragma once
// How the save file is doing in one game: whether this run's progress is
// being kept, and what the player has still to be told about it.

#include <optional>
#include <string>

#include "core/save_data_check.h"

namespace game {

struct SaveFileStatus {
  // The file there could not be read; it is moved aside before the first
  // write, so a file that may still hold the player's progress is never
  // written over.
  bool unreadableFileInPlace = false;
  // The last write failed; the next save point tries again.
  bool lastWriteFailed = false;
  // The language key of a tip not yet shown; empty when there is none.
  std::string tipToShow;
  // Play time since the last write, and whether a change waits for one.
  double secondsSinceWrite = 0;
  bool changePending = false;
  // The tables' sizes a loaded save is checked against, read at the first
  // load: the packaged tables do not change while the game runs.
  std::optional<SaveLimits> tableLimits;
};

}  // namespace game
