#pragma once
// Reading the process environment, replaceable where a caller must not see
// the real one (settings, data folders).

#include <functional>
#include <optional>
#include <string>

namespace platform {

// Looks up one environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

// Reads the process environment (getenv).
std::optional<std::string> ReadProcessEnvironment(const std::string& name);

}  // namespace platform
