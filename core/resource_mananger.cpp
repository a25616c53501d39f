/*
 * Registers avatar pictures and effect templates and answers lookups for them. AddHeadIcon reads a
 * number from each picture's name and sorts by it, so GetHeadIcon can address the avatars by
 * position from 1; AddParticles files each effect under its template's name for GetParticles. A
 * registration replaces the earlier list, except that an empty effect list changes nothing.
 */
#include "core/resource_mananger.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/failure.h"

namespace game {
namespace {

// Lowers LoadingCount again however the registration ends.
class LoadingCountRaise {
 public:
  explicit LoadingCountRaise(int& count) : count_(count) { ++count_; }
  ~LoadingCountRaise() { --count_; }
  LoadingCountRaise(const LoadingCountRaise&) = delete;
  LoadingCountRaise& operator=(const LoadingCountRaise&) = delete;

 private:
  int& count_;
};

std::string TemplateObjectName(const platform::Template& source) {
  const nlohmann::json& description = source.Description();
  if (description.is_object() && description.contains("name") && description["name"].is_string()) {
    return description["name"].get<std::string>();
  }
  // A template without a name builds a node named as the runtime names nodes.
  return "Node";
}

}  // namespace

int HeadIconNumber(const platform::Picture& picture) {
  const std::string_view path = picture.path;
  // For "HeadIcon/12" the name starts after the last slash, giving "12"; a path without a slash is
  // used whole.
  const std::string_view name = path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // Stopping before the end means trailing characters, so "12a" is refused rather than read as 12.
  if (error != std::errc() || end != name.data() + name.size()) {
    throw platform::ProgrammingError("avatar picture \"" + picture.path + "\" is not named with a number");
  }
  return number;
}

void ResourceMananger::AddHeadIcon(const std::vector<platform::PictureRef>& sprites) {
  LoadingCountRaise raised(LoadingCount);
  std::vector<std::pair<int, platform::PictureRef>> numbered;
  numbered.reserve(sprites.size());
  for (const platform::PictureRef& sprite : sprites) {
    if (!sprite) throw platform::ProgrammingError("AddHeadIcon: the avatar list holds an empty picture");
    numbered.emplace_back(HeadIconNumber(*sprite), sprite);
  }
  // Compared as numbers, so 2 comes before 10; equal numbers keep their order from the list.
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Cleared only after every picture has passed, so a throw above leaves the earlier avatars
  // registered.
  _HeadIcon.clear();
  for (auto& [number, sprite] : numbered) _HeadIcon.push_back(std::move(sprite));
}

void ResourceMananger::AddParticles(const std::vector<platform::TemplateRef>& p) {
  if (p.empty()) return;
  _Particles.clear();
  for (const platform::TemplateRef& effect : p) {
    if (!effect) throw platform::ProgrammingError("AddParticles: the effect list holds an empty template");
    _Particles.emplace(TemplateObjectName(*effect), effect);
  }
}

platform::PictureRef ResourceMananger::GetHeadIcon(int index) const {
  if (_HeadIcon.empty()) return nullptr;
  // The index is a position, not the picture's number: with pictures 1, 2 and 5, index 3 gives
  // picture 5, while 0 or 4 gives picture 1.
  if (index < 1 || index > GetHeadIconCount()) return _HeadIcon.front();
  return _HeadIcon[static_cast<size_t>(index - 1)];
}

int ResourceMananger::GetHeadIconCount() const { return static_cast<int>(_HeadIcon.size()); }

platform::TemplateRef ResourceMananger::GetParticles(std::string_view name) const {
  auto found = _Particles.find(name);
  return found == _Particles.end() ? nullptr : found->second;
}

}  // namespace game
