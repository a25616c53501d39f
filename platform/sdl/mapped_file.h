#pragma once
// A file's bytes mapped read-only into memory: they stay shared with the
// system's file cache, and only the pages read are resident (a font of
// several megabytes costs what its used glyphs take).

#include <cstddef>
#include <filesystem>
#include <span>

namespace platform {

class MappedFile {
 public:
  // Throws RenderError when the file cannot be opened or mapped, or is empty.
  explicit MappedFile(const std::filesystem::path& file);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::span<const std::byte> Bytes() const { return {static_cast<const std::byte*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform
