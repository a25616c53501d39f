/*
 * Maps packaged names to files under one process-wide data root and reads them whole. The loaders
 * all go through Find, so a name leads to the same file whichever of them is used. A name without
 * a file makes them throw ResourceError, except that TryLoadText gives nothing.
 */
#include "platform/res/resources.h"

#include <array>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Held in a function so that it is set up on first use, whichever start-up code asks first.
std::filesystem::path& DataRootStorage() {
  static std::filesystem::path root = "data";
  return root;
}

// Tried in this order: with both "a.json" and "a.txt" present, "a" means "a.json".
constexpr std::array<std::string_view, 6> kExtensions = {".json", ".txt", ".png", ".wav", ".ogg", ".csv"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ResourceError("cannot read packaged file " + file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw ResourceError("cannot read packaged file " + file.string());
  return std::move(text).str();
}

}  // namespace

void Resources::SetDataRoot(std::filesystem::path root) { DataRootStorage() = std::move(root); }
const std::filesystem::path& Resources::DataRoot() { return DataRootStorage(); }

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
  std::filesystem::path base = DataRoot() / std::filesystem::path(path);
  // With an error code, a failed check counts as no file instead of throwing.
  std::error_code error;
  if (std::filesystem::is_regular_file(base, error)) return base;
  for (std::string_view extension : kExtensions) {
    std::filesystem::path candidate = base;
    // Appends rather than replaces, so "a.b" becomes "a.b.json".
    candidate += extension;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

bool Resources::Exists(std::string_view path) { return Find(path).has_value(); }

std::optional<std::string> Resources::TryLoadText(std::string_view path) {
  auto file = Find(path);
  if (!file) return std::nullopt;
  // A file that exists but cannot be read still throws here.
  return ReadFile(*file);
}

std::string Resources::LoadText(std::string_view path) {
  auto file = Find(path);
  if (!file) {
    throw ResourceError("packaged file \"" + std::string(path) + "\" not found under " + DataRoot().string());
  }
  return ReadFile(*file);
}

nlohmann::json Resources::LoadJson(std::string_view path) {
  auto file = Find(path);
  if (!file) {
    throw ResourceError("packaged file \"" + std::string(path) + "\" not found under " + DataRoot().string());
  }
  try {
    return nlohmann::json::parse(ReadFile(*file));
  } catch (const nlohmann::json::parse_error& error) {
    throw ResourceError(file->string() + ": " + error.what());
  }
}

}  // namespace platform
