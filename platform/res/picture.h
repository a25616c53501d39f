#pragma once
// A packaged picture: a handle with its file and pixel size. Decoding the
// pixels is the renderer's job; the size is read from the PNG header so
// layouts can use a picture's native size without a window.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct Picture {
  std::string path;  // as the game names it, e.g. "ComResources/Gun/3"
  std::filesystem::path file;
  int width = 0;
  int height = 0;
};

using PictureRef = std::shared_ptr<const Picture>;

// Cached by path; a missing or unreadable picture throws ResourceError.
PictureRef LoadPicture(std::string_view path);

}  // namespace platform
