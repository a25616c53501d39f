#include "core/save_manager_com.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/game_context.h"
#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_data_check.h"
#include "core/save_data_daily_reset.h"
#include "core/save_data_json.h"
#include "core/save_file_status.h"
#include "core/settings.h"
#include "platform/crypto/aes_ecb.h"
#include "platform/crypto/base64.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"

namespace game {
namespace {

constexpr const char* kReportWhere = "save file";

// The language keys of the tips that stay until dismissed.
constexpr const char* kUnreadableTip = "SaveUnreadable";
constexpr const char* kUnwritableTip = "SaveUnwritable";

SaveFileStatus& Status() { return GameContext::Current().Part<SaveFileStatus>(); }

// "corrupt-20240315T083000" and the like, from the local wall time.
std::string TagAt(const char* what) {
  const platform::DateTime now = platform::DateTime::Now();
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%s-%04d%02d%02dT%02d%02d%02d", what, now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second());
  return buffer;
}

// Something (a file, a folder, a link) is at `path`. Throws platform::FileError.
bool PathTaken(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(path, error).type();
  if (type == std::filesystem::file_type::not_found) return false;
  if (error) throw platform::FileError("cannot look at " + path + ": " + error.message());
  return true;
}

// The tables' sizes; a runtime without the packaged tables checks against
// the sizes they have. A game reads them once; a load outside any game (a
// tool or a test reading a file) reads them each time.
SaveLimits Limits() {
  std::optional<SaveLimits> none;
  std::optional<SaveLimits>& known = platform::Runtime::Exists() ? Status().tableLimits : none;
  if (known) return *known;
  try {
    known = SaveLimitsFromTables();
    return *known;
  } catch (const platform::ResourceError&) {
    return SaveLimits{};
  }
}

// One line of Base64; a line break after it (an editor's) is not part of it.
std::string WithoutLineEnd(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return text;
}

// Keeps the unusable file aside and starts the player over.
SaveDataCom StartOverFrom(const std::string& fileName, const std::string& problem) {
  const std::filesystem::path aside = platform::MoveFileAside(fileName, TagAt("corrupt"));
  platform::ReportFailure(kReportWhere, fileName + " cannot be read (" + problem + "); kept as " + aside.string() +
                                            ", starting from the default state");
  SaveDataCom fresh = SaveDataCom::GetDefaultSaveData();
  // A failed write leaves no file; the next start writes the default again.
  platform::RunGuarded(kReportWhere, [&] { IOHelper::SetData(fileName, fresh); });
  return fresh;
}

// A file that is there but cannot be read may still hold the player's
// progress: it stays until the first write moves it aside.
SaveDataCom StartOverBeside(const std::string& fileName, const std::string& problem) {
  platform::ReportFailure(kReportWhere, fileName + " cannot be read (" + problem +
                                            "); starting from the default state, this run's progress is kept");
  SaveFileStatus& status = Status();
  status.unreadableFileInPlace = PathTaken(fileName);
  // No file because none could be written: the write's tip says it.
  if (status.unreadableFileInPlace) status.tipToShow = kUnreadableTip;
  return SaveDataCom::GetDefaultSaveData();
}

void Write(const std::string& fileName) {
  SaveFileStatus& status = Status();
  if (status.unreadableFileInPlace) {
    const std::filesystem::path aside = platform::MoveFileAside(fileName, TagAt("unreadable"));
    platform::ReportFailure(kReportWhere, "the unreadable " + fileName + " is kept as " + aside.string());
    status.unreadableFileInPlace = false;
  }
  IOHelper::SetData(fileName, SaveDataCom::Instance());
}

}  // namespace

void SaveManagerCom::Awake() {
  subscriptions_.Add<ComEventTypeEnum::FreshCoins>(this, &SaveManagerCom::OnOwnedChanged);
  subscriptions_.Add<ComEventTypeEnum::FreshDiamond>(this, &SaveManagerCom::OnOwnedChanged);
  subscriptions_.Add<ComEventTypeEnum::AddRmb>(this, &SaveManagerCom::OnOwnedChanged);
  subscriptions_.Add<ComEventTypeEnum::FreshBuyGun>(this, &SaveManagerCom::OnOwnedChanged);
  subscriptions_.Add<ComEventTypeEnum::FreshExp>(this, &SaveManagerCom::OnExpChanged);
  const std::string fileName = GetConst::SAVEDATA_FILENAME();
  // The run goes on without a file it can write; the load then starts over
  // and the save points keep trying.
  platform::RunGuarded(kReportWhere, [&] {
    try {
      IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
      if (!PathTaken(fileName)) IOHelper::SetData(fileName, SaveDataCom::GetDefaultSaveData());
    } catch (const platform::FileError&) {
      SaveFileStatus& status = Status();
      status.lastWriteFailed = true;
      status.tipToShow = kUnwritableTip;
      throw;
    }
  });

  std::unique_ptr<SaveDataCom>& record = GameContext::Current().saveData;
  if (record) return;
  auto loaded = std::make_unique<SaveDataCom>(LoadSaveData());
  if (!loaded->PlantList) loaded->PlantList.emplace();
  record = std::move(loaded);
}

void SaveManagerCom::OnApplicationFocus(bool focused) {
  if (!focused) SaveOnLeave();
}

void SaveManagerCom::OnApplicationQuit() {
  if (!SaveOnLeave()) platform::Runtime::Current().SetExitStatus(1);
}

void SaveManagerCom::Update() {
  SaveFileStatus& status = Status();
  status.secondsSinceWrite += platform::Time::UnscaledDeltaTime();
  const Settings::Save& timing = Settings::Current().save;
  const bool due = status.secondsSinceWrite >= timing.periodic_seconds ||
                   (status.changePending && status.secondsSinceWrite >= timing.change_seconds);
  if (due) Save();
  if (!status.tipToShow.empty()) {
    const std::string key = std::exchange(status.tipToShow, "");
    GameContext::Current().stayingTip(key);
  }
}

bool SaveManagerCom::Save() {
  SaveFileStatus& status = Status();
  const std::string fileName = GetConst::SAVEDATA_FILENAME();
  // A failed write is tried again at the next save point, not in the next frame.
  status.secondsSinceWrite = 0;
  status.changePending = false;
  const bool written = platform::RunGuarded(kReportWhere, [&] { Write(fileName); });
  // One tip for a run of failures; a write that works ends the run.
  if (!written && !status.lastWriteFailed) status.tipToShow = kUnwritableTip;
  if (written && status.lastWriteFailed) platform::ReportFailure(kReportWhere, fileName + " is written again");
  status.lastWriteFailed = !written;
  return written;
}

void SaveManagerCom::NoteChange() { Status().changePending = true; }

SaveDataCom SaveManagerCom::LoadSaveData() {
  const std::string fileName = GetConst::SAVEDATA_FILENAME();
  std::string problem;
  try {
    const std::optional<std::string> text = platform::ReadFileIfExists(fileName);
    // Without the first start's write failing, a missing file means this
    // component did not run first: a programming error.
    if (!text && !Status().lastWriteFailed) throw platform::FileError("no save file at " + fileName);
    if (!text) return StartOverBeside(fileName, "there is no save file");
    if (text->empty()) return StartOverFrom(fileName, "the file is empty");
    SaveDataCom data = IOHelper::DeserializeObject(
        IOHelper::RijndaelDecrypt(WithoutLineEnd(*text), Settings::Current().save.cipher_key));
    if (data == SaveDataCom{}) return StartOverFrom(fileName, "it holds none of the player's state");
    for (const std::string& repair : RepairSaveData(data, Limits())) {
      platform::ReportFailure(kReportWhere, fileName + ": " + repair);
    }
    return data;
  } catch (const platform::FileError& error) {
    if (!PathTaken(fileName) && !Status().lastWriteFailed) throw;
    return StartOverBeside(fileName, error.what());
  } catch (const platform::Base64Error& error) {
    problem = error.what();
  } catch (const platform::CryptoError& error) {
    problem = std::string("does not decipher with the save key: ") + error.what();
  } catch (const SaveFormatError& error) {
    problem = error.what();
  }
  return StartOverFrom(fileName, problem);
}

bool SaveManagerCom::SaveOnLeave() {
  SaveDataCom& data = SaveDataCom::Instance();
  ApplyDailyReset(data, platform::DateTime::Now());
  const platform::DateTime now = platform::DateTime::Now();
  if (now > data.LastQuitGameTime) data.LastQuitGameTime = now;
  return Save();
}

}  // namespace game
