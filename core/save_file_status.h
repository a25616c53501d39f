#pragma once
// How the save file is doing in one game: whether this run's progress is
// being kept, and what the player has still to be told about it.

#include <string>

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
};

}  // namespace game
