#pragma once
// The registry of shared resources kept across screens: the player avatars,
// ordered by the number in their names, and the effect templates by name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/picture.h"
#include "platform/res/template.h"
#include "platform/runtime/single_instance.h"

namespace game {

class ResourceMananger : public platform::SingleInstance<ResourceMananger> {
 public:
  // Avatar registrations in progress (the loading figure slows down meanwhile).
  int LoadingCount = 0;
  std::map<std::string, platform::TemplateRef, std::less<>> _Particles;
  std::vector<platform::PictureRef> _HeadIcon;

  // Takes the list as the avatars, sorted by the number each name holds
  // ("3" before "12"). A name that is not a number is a programming error.
  void AddHeadIcon(const std::vector<platform::PictureRef>& sprites);
  // An empty list changes nothing; otherwise the templates replace the
  // registered ones, by object name, the first of equal names kept.
  void AddParticles(const std::vector<platform::TemplateRef>& p);

  // 1-based; an index outside 1 … count gives the first avatar; null when
  // there is none.
  platform::PictureRef GetHeadIcon(int index) const;
  int GetHeadIconCount() const;
  // The template registered under `name`, or null.
  platform::TemplateRef GetParticles(std::string_view name) const;
};

// The number an avatar's name holds: the last part of its path ("HeadIcon/12" -> 12).
int HeadIconNumber(const platform::Picture& picture);

}  // namespace game
