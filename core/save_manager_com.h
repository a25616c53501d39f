#pragma once
// Keeps the save file: makes sure it exists and loads the player state from
// it when it is made (the one point where the record is read; the game makes
// this service first, app/game_services.cpp), and writes the state whenever
// the application quits or loses focus. There is no other save point.
//
// An empty, truncated, undecipherable or unparsable file is never
// overwritten: it is renamed to "ComSave.corrupt-<yyyyMMddTHHmmss>", the
// problem is reported on standard error, and the player starts from the
// default state, which is written at once. Nothing is ever deleted.

#include "core/save_data_com.h"
#include "platform/runtime/single_instance.h"

namespace game {

class SaveManagerCom : public platform::SingleInstance<SaveManagerCom> {
 public:
  // Creates the save directory and, on a first start, writes the default
  // state; then loads the record into the game of this runtime, unless one is
  // loaded already (nothing ever replaces it).
  void Awake() override;
  // Focus loss saves; focus regained does nothing.
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  // Writes SaveDataCom::Instance() to the save file.
  static void Save();

  // The read path: the record in the save file, or the default state when
  // the file is unusable (see above). A missing file throws
  // platform::FileError: Awake writes it first.
  static SaveDataCom LoadSaveData();

 private:
  // The daily reset, `LastQuitGameTime` moved forward to now, then Save().
  static void SaveOnLeave();
};

}  // namespace game
