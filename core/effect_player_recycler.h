#pragma once
// ComAudio's own pool of sound players, kept on its node while no shared
// pool is connected. An object is busy from the moment it is handed out
// until it is taken back; taken-back objects stay where they are, inactive.

#include <map>
#include <string>
#include <vector>

#include "core/effect_player_pool.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"

namespace game {

class EffectPlayerRecycler final : public platform::Component, public EffectPlayerPool {
 public:
  platform::Node* CreateObject(const std::string& key, const platform::TemplateRef& original, platform::Node* parent,
                               float lifetime) override;

  // Objects made under `key` that still exist.
  size_t CountOf(const std::string& key) const;

 private:
  platform::Sequence TakeBack(platform::Ref<platform::Node> object, double lifetime);

  std::map<std::string, std::vector<platform::Ref<platform::Node>>> cache_;
};

}  // namespace game
