/*
 * Reads, replaces and renames files through POSIX calls, turning the failures it cannot absorb
 * into FileError. A replacement is written to a temporary sibling, synced, closed, shown to the
 * hook, renamed over the target and followed by a directory sync; that order is what makes it
 * crash-safe. Descriptors sit in a small owner, so an exception on the way closes them too.
 */
#include "platform/runtime/local_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The error number comes in as an argument because building the message may itself change errno.
[[noreturn]] void ThrowErrno(std::string_view action, const std::filesystem::path& path, int error) {
  throw FileError("cannot " + std::string(action) + " " + path.string() + ": " + std::strerror(error));
}

// Sole owner of a descriptor; a copy would close the same number twice. A negative value from a
// failed open may be held and is not closed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Closing reports the last deferred write error, so it is checked.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close fails, so the destructor cannot close a number that has since been
    // given to another file.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
  while (!contents.empty()) {
    // A write may take less than it was offered: if 4,096 of 10,000 bytes go out, the next round
    // offers the remaining 5,904.
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("write", path, errno);
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
}

// Makes a rename in `directory` durable. Some file systems cannot sync a
// directory and say so with EINVAL; there is nothing more to do on those.
void SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0) ThrowErrno("open directory", directory, errno);
  if (::fsync(fd.Get()) != 0 && errno != EINVAL) ThrowErrno("sync directory", directory, errno);
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path) {
  const std::filesystem::path parent = path.parent_path();
  // A bare file name has an empty parent, which open would refuse; "." names the same directory.
  return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    // Just a missing file counts as absent. A file that exists but cannot be opened throws, and an
    // empty one returns an empty string, so callers can tell the three apart.
    if (errno == ENOENT) return std::nullopt;
    ThrowErrno("open", path, errno);
  }
  std::string contents;
  char buffer[16384];
  while (true) {
    const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("read", path, errno);
    }
    if (count == 0) break;
    contents.append(buffer, static_cast<size_t>(count));
  }
  return contents;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         const BeforeReplaceHook& beforeReplace) {
  const std::filesystem::path temporary = TemporaryPathFor(path);
  // Declared before the cleanup object, which keeps a reference to it. The descriptor below is
  // declared later still, so on failure it is closed before the file is unlinked.
  bool replaced = false;
  // The temporary file is ours alone; whatever stopped the write, it goes.
  struct RemoveUnlessReplaced {
    const std::filesystem::path& temporary;
    const bool& replaced;
    ~RemoveUnlessReplaced() {
      if (!replaced) ::unlink(temporary.c_str());
    }
  } cleanup{temporary, replaced};

  // unlink removes a link itself, never what it points to.
  if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) ThrowErrno("remove stale", temporary, errno);
  // O_EXCL makes the open fail if something took the name again after the unlink.
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Get() < 0) ThrowErrno("create", temporary, errno);
  WriteAll(fd.Get(), contents, temporary);
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete contents.
  if (::fsync(fd.Get()) != 0) ThrowErrno("sync", temporary, errno);
  if (fd.Close() != 0) ThrowErrno("close", temporary, errno);

  // A hook that throws leaves through the cleanup, with the target still holding its old contents.
  if (beforeReplace) beforeReplace(temporary);

  if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno("replace", path, errno);
  // The temporary name is gone once the rename succeeds, so the cleanup has nothing left to
  // remove.
  replaced = true;
  SyncDirectory(DirectoryOf(path));
}

void CreatePrivateDirectories(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  std::filesystem::path made;
  for (const std::filesystem::path& part : directory) {
    made /= part;
    // Each prefix is tried in turn: "a/b" makes "a", then "a/b". EEXIST is also what a plain file
    // gives, hence the type check after the loop.
    if (::mkdir(made.c_str(), 0700) == 0 || errno == EEXIST) continue;
    ThrowErrno("create directory", made, errno);
  }
  struct stat status;
  // stat follows links, so a link to a directory is accepted.
  if (::stat(directory.c_str(), &status) != 0) ThrowErrno("look at", directory, errno);
  if (!S_ISDIR(status.st_mode)) throw FileError("cannot use " + directory.string() + ": it is not a directory");
}

std::filesystem::path MoveFileAside(const std::filesystem::path& path, std::string_view tag) {
  std::filesystem::path aside;
  for (int attempt = 1;; ++attempt) {
    aside = path;
    aside += "." + std::string(tag);
    if (attempt > 1) aside += "-" + std::to_string(attempt);
    struct stat existing;
    // lstat looks at the name itself, so even a link that points nowhere counts as taken. ENOENT
    // is the one result that ends the search.
    if (::lstat(aside.c_str(), &existing) != 0) {
      if (errno == ENOENT) break;
      ThrowErrno("look at", aside, errno);
    }
  }
  if (::rename(path.c_str(), aside.c_str()) != 0) ThrowErrno("move aside", path, errno);
  SyncDirectory(DirectoryOf(path));
  return aside;
}

}  // namespace platform
