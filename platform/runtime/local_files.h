#pragma once
// Files the game keeps in its private data directory.
//
// Writes are crash-safe: the new contents go to "<name>.tmp" in the same
// directory, are flushed to disk, and only then renamed over the old file
// (and the directory entry flushed too), so at every moment the file holds
// either its old or its new contents, never a mix.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// An operating-system failure; the message names the file and the cause.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole file, or nothing when there is no file at `path`. Throws FileError.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

// The temporary file WriteFileAtomically writes before the rename.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Runs once the temporary file is complete and on disk, before it replaces
// the target. Tests use it to stand for a crash at that moment.
using BeforeReplaceHook = std::function<void(const std::filesystem::path& temporary)>;

// Replaces the file at `path` (created when absent, mode 0600) with
// `contents`. The directory must exist. The temporary file is created
// exclusively and never through a symbolic link: a stale one (a crash's
// leftover, or a link planted there) is removed first. On failure the old
// file is untouched and the temporary file removed. Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         const BeforeReplaceHook& beforeReplace = {});

// Creates `directory` and its missing parents, each new one readable by the
// owner only (0700); existing ones are left as they are. Throws FileError.
void CreatePrivateDirectories(const std::filesystem::path& directory);

// Renames `path` to "<path>.<tag>", or "<path>.<tag>-2", "-3" ... when that
// name is taken, so no earlier file is replaced. Returns the new path.
// Throws FileError.
std::filesystem::path MoveFileAside(const std::filesystem::path& path, std::string_view tag);

}  // namespace platform
