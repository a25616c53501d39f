#pragma once
// The settings every test starts from: the defaults with the TARNVALE_*
// overrides of the environment, through which the test command
// (tests/hermetic.sh) points every service address away from real services.
// No settings file is read, so a developer's own file never reaches a test.

#include <optional>
#include <string>

#include "core/settings.h"

namespace testsupport {

inline game::Settings TestSettings() {
  return game::LoadSettings(std::nullopt, [](const std::string& name) -> std::optional<std::string> {
    if (!name.starts_with("TARNVALE_")) return std::nullopt;
    return platform::ReadProcessEnvironment(name);
  });
}

}  // namespace testsupport
