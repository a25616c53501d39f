#pragma once

#include <filesystem>

namespace app {

// The packaged data folder of this build: the nearest "data" folder holding
// "Layouts" beside the binary or above it, else "data" in the working folder.
std::filesystem::path DefaultDataDirectory();

}  // namespace app
