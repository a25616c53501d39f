/*
 * Lists a folder's ".png" files, sorts their bare names and loads each through LoadPicture, so one
 * unreadable picture makes the whole call throw.
 */
#include "platform/res/picture_folder.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/res/resources.h"

namespace platform {

std::vector<PictureRef> LoadPictures(std::string_view folder) {
  const std::filesystem::path directory = Resources::DataRoot() / std::filesystem::path(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(directory, error)) return {};
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == ".png")
      names.push_back(entry.path().stem().string());
  }
  // Directory order is unspecified; sorting as text makes it repeatable, with "10" before "2".
  std::sort(names.begin(), names.end());
  std::vector<PictureRef> pictures;
  pictures.reserve(names.size());
  for (const std::string& name : names) pictures.push_back(LoadPicture(std::string(folder) + "/" + name));
  return pictures;
}

}  // namespace platform
