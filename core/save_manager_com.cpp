#include "core/save_manager_com.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/game_context.h"
#include "core/get_const.h"
#include "core/io_helper.h"
#include "core/save_data_daily_reset.h"
#include "core/save_data_json.h"
#include "platform/crypto/aes_ecb.h"
#include "platform/crypto/base64.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

constexpr const char* kReportWhere = "save file";

// "corrupt-20240315T083000", from the local wall time.
std::string CorruptTag() {
  const platform::DateTime now = platform::DateTime::Now();
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "corrupt-%04d%02d%02dT%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                now.Hour(), now.Minute(), now.Second());
  return buffer;
}

// Keeps the unusable file aside and starts the player over.
SaveDataCom StartOverFrom(const std::string& fileName, const std::string& problem) {
  const std::filesystem::path aside = platform::MoveFileAside(fileName, CorruptTag());
  platform::ReportFailure(kReportWhere, fileName + " cannot be read (" + problem + "); kept as " +
                                            aside.string() + ", starting from the default state");
  SaveDataCom fresh = SaveDataCom::GetDefaultSaveData();
  // A failed write leaves no file; the next start writes the default again.
  platform::RunGuarded(kReportWhere, [&] { IOHelper::SetData(fileName, fresh); });
  return fresh;
}

}  // namespace

void SaveManagerCom::Awake() {
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  const std::string fileName = GetConst::SAVEDATA_FILENAME();
  std::error_code error;
  const bool exists = std::filesystem::exists(fileName, error);
  if (error) throw platform::FileError("cannot look at " + fileName + ": " + error.message());
  if (!exists) IOHelper::SetData(fileName, SaveDataCom::GetDefaultSaveData());

  std::unique_ptr<SaveDataCom>& record = GameContext::Current().saveData;
  if (record) return;
  auto loaded = std::make_unique<SaveDataCom>(LoadSaveData());
  if (!loaded->PlantList) loaded->PlantList.emplace();
  record = std::move(loaded);
}

void SaveManagerCom::OnApplicationFocus(bool focused) {
  if (!focused) SaveOnLeave();
}

void SaveManagerCom::OnApplicationQuit() { SaveOnLeave(); }

void SaveManagerCom::Save() { IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), SaveDataCom::Instance()); }

SaveDataCom SaveManagerCom::LoadSaveData() {
  const std::string fileName = GetConst::SAVEDATA_FILENAME();
  std::string problem;
  try {
    if (std::optional<SaveDataCom> data = IOHelper::GetData(fileName)) return std::move(*data);
    problem = "the file is empty";
  } catch (const platform::Base64Error& error) {
    problem = error.what();
  } catch (const platform::CryptoError& error) {
    problem = std::string("does not decipher with the save key: ") + error.what();
  } catch (const SaveFormatError& error) {
    problem = error.what();
  }
  return StartOverFrom(fileName, problem);
}

void SaveManagerCom::SaveOnLeave() {
  SaveDataCom& data = SaveDataCom::Instance();
  ApplyDailyReset(data, platform::DateTime::Now());
  const platform::DateTime now = platform::DateTime::Now();
  if (now > data.LastQuitGameTime) data.LastQuitGameTime = now;
  Save();
}

}  // namespace game
