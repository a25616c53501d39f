/*
 * Hands out player nodes by key, reusing an inactive one before instantiating another. A timed
 * sequence deactivates the node when its lifetime ends, which makes it eligible again. The cache
 * holds Refs, so nodes destroyed elsewhere read as null and are dropped at the next request for
 * that key.
 */
#include "core/effect_player_recycler.h"

#include <algorithm>

#include "platform/res/template.h"
#include "platform/runtime/node.h"

namespace game {

platform::Node* EffectPlayerRecycler::CreateObject(const std::string& key, const platform::TemplateRef& original,
                                                   platform::Node* parent, float lifetime) {
  std::vector<platform::Ref<platform::Node>>& made = cache_[key];
  // Objects destroyed elsewhere (a screen change) are dropped, not reused.
  std::erase_if(made, [](const platform::Ref<platform::Node>& object) { return !object; });
  // The purge above must run first, since this test dereferences each Ref.
  auto free = std::find_if(made.begin(), made.end(), [](const platform::Ref<platform::Node>& object) {
    return !object->ActiveSelf() && !object->IsDestroyPending();
  });
  platform::Node* object = nullptr;
  if (free != made.end()) {
    object = free->Get();
  } else {
    object = platform::Instantiate(original, parent);
    made.emplace_back(object);
  }
  // With lifetime 0 no timer starts, and the node stays out until other code deactivates it.
  if (lifetime != 0) StartSequence(TakeBack(object, lifetime));
  return object;
}

size_t EffectPlayerRecycler::CountOf(const std::string& key) const {
  auto found = cache_.find(key);
  if (found == cache_.end()) return 0;
  return static_cast<size_t>(std::count_if(found->second.begin(), found->second.end(),
                                           [](const platform::Ref<platform::Node>& object) { return bool(object); }));
}

platform::Sequence EffectPlayerRecycler::TakeBack(platform::Ref<platform::Node> object, double lifetime) {
  co_await platform::Wait(lifetime);
  // The node may be destroyed during the wait, so the Ref is checked again here.
  if (platform::Node* node = object.Get()) node->SetActive(false);
}

}  // namespace game
