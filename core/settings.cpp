/*
 * Holds the one process-wide Settings object and passes the loading of a new one to the platform's
 * reader with this game's key table. LoadSettings only returns a value; nothing takes effect until
 * it is given to SetCurrent.
 */
#include "core/settings.h"

#include <utility>

#include "core/setting_keys.h"
#include "platform/native/analytics_event_file.h"

namespace game {
namespace {

Settings& CurrentStorage() {
  static Settings current;
  return current;
}

}  // namespace

const Settings& Settings::Current() { return CurrentStorage(); }

void Settings::SetCurrent(Settings settings) {
  // Both platform calls read from the argument, so they must come before the move below empties
  // it.
  platform::AdStandinOptions::SetCurrent(settings.ads.standin);
  platform::AnalyticsEventFile::Instance().SetRotateBytes(
      static_cast<std::uintmax_t>(settings.analytics.max_file_bytes));
  CurrentStorage() = std::move(settings);
}

Settings LoadSettings(const std::optional<std::filesystem::path>& explicitFile,
                      const platform::EnvironmentLookup& env) {
  return platform::LoadSettings(SettingKeys(), explicitFile, env);
}

}  // namespace game
