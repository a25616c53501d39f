#pragma once
// Random identifiers made once and kept in a file, as the phone keeps its
// device and advertising identifiers.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A fresh random id in the UUID text form (version 4, lowercase hex):
// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
std::string NewRandomId();

// True for text in the form NewRandomId makes.
bool IsRandomId(std::string_view text);

// The id kept in `file`. When the file is missing, or holds anything but one
// such id, a new id is made and written (mode 0600), making the directory if
// needed. Throws FileError when the file cannot be read or written.
std::string PersistentRandomId(const std::filesystem::path& file);

}  // namespace platform
