#pragma once
// Keeps the save file: makes sure it exists and loads the player state from
// it when it is made (the one point where the record is read; the game makes
// this service first, app/game_services.cpp), and writes the state whenever
// the application quits or loses focus. So that a crash loses little, it
// also writes a few seconds (`save.change_seconds`) after a change to what
// the player owns (coins, diamonds, cash, experience, a unit bought, a city
// chosen) and after `save.periodic_seconds` of play without a write.
//
// An empty, truncated, undecipherable or unparsable file, or one that names
// none of the player's fields, is never overwritten: it is renamed to
// "ComSave.corrupt-<yyyyMMddTHHmmss>", the problem is reported on standard
// error, and the player starts from the default state, which is written at
// once. Impossible values in a file that reads are repaired
// (save_data_check.h), each repair reported on standard error. A file that
// cannot be read at all (a directory, no permission) is reported, the player
// starts from the default state, and the file is moved aside
// ("ComSave.unreadable-<time>") by the first write. Nothing is ever deleted.
//
// A read or write failure is told on standard error and on screen by a tip
// that stays until dismissed; every save point tries again. When the last
// write at quit fails, the runtime's exit status is 1.

#include "core/event_subscriptions.h"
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
  // The writes after changes and after play time; a pending tip.
  void Update() override;

  // Writes SaveDataCom::Instance() to the save file; false (reported, and a
  // tip after the first of a run of failures) when it could not be written.
  static bool Save();

  // Asks for a write soon: something the player owns has changed.
  static void NoteChange();

  // The read path: the record in the save file, or the default state when
  // the file is unusable (see above). A missing file throws
  // platform::FileError: Awake writes it first.
  static SaveDataCom LoadSaveData();

 private:
  // The daily reset, `LastQuitGameTime` moved forward to now, then Save().
  static bool SaveOnLeave();
  void OnOwnedChanged() { NoteChange(); }
  void OnExpChanged(float /*fill*/, bool /*levelUp*/) { NoteChange(); }

  EventSubscriptions subscriptions_;
};

}  // namespace game
