/*
 * Maps a whole file read-only for the lifetime of the object, collecting any failure as text so
 * that the descriptor is closed on every path before the constructor throws.
 */
#include "platform/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/render/render_error.h"

namespace platform {

MappedFile::MappedFile(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw RenderError("cannot read " + file.string() + ": " + std::strerror(errno));
  struct stat status {};
  std::string error;
  if (fstat(descriptor, &status) != 0) {
    error = std::strerror(errno);
  } else if (status.st_size <= 0) {
    error = "the file is empty";
  } else {
    size_ = static_cast<size_t>(status.st_size);
    data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (data_ == MAP_FAILED) {
      // MAP_FAILED is not null, so it is reset for the check below.
      data_ = nullptr;
      error = std::strerror(errno);
    }
  }
  close(descriptor);  // the mapping keeps the file
  // The text was saved earlier because close may change errno.
  if (!data_) throw RenderError("cannot read " + file.string() + ": " + error);
}

MappedFile::~MappedFile() {
  if (data_) munmap(data_, size_);
}

}  // namespace platform
