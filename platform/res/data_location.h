#pragma once
// Where a program of this project finds the packaged data files when no
// folder is given: in the build tree it runs from, else in the install
// prefix it was installed to. Both are found from the program's own folder,
// so an installed tree moved or unpacked anywhere still finds its data.

#include <filesystem>
#include <optional>

namespace platform {

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::filesystem::path ProgramFolder();

// The build tree's data folder: the nearest "data" folder holding "Layouts"
// in program_folder or up to three folders above it.
std::optional<std::filesystem::path> FindBuildTreeData(const std::filesystem::path& program_folder);

// The installed data folder: share/tarnvale of the install prefix, reached
// from the bin/ folder the program is installed to (the relative path between
// the two is fixed when the build is configured).
std::optional<std::filesystem::path> FindInstalledData(const std::filesystem::path& program_folder);

// The build tree's data folder, else the installed one.
std::optional<std::filesystem::path> FindPackagedData(const std::filesystem::path& program_folder);

// FindPackagedData for the running program, else "data" in the working folder.
std::filesystem::path DefaultDataDirectory();

}  // namespace platform
