#pragma once
// The application's version text, set by the build.

#include <string>

namespace platform {

std::string ApplicationVersion();

}  // namespace platform
