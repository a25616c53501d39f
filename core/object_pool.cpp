/*
 * Hands out objects by key and switches them off for reuse. A request goes through Acquire, which
 * drops destroyed entries, then reuses the first inactive object or copies the source; a timed
 * request also starts a sequence that waits and takes the object back. Being inactive is what
 * marks an object as free, so a caller that does not activate what it gets can receive the same
 * object on its next request.
 */
#include "core/object_pool.h"

#include <algorithm>

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace game {

PoolSource::PoolSource(platform::TemplateRef source) : template_(std::move(source)) {}

// Only the address is kept, so the live object must still exist when MakeCopy runs.
PoolSource::PoolSource(const platform::Node* source) : node_(source) {}

platform::Node* PoolSource::MakeCopy(platform::Node* parent) const {
  if (template_) return platform::Instantiate(template_, parent);
  if (node_) return platform::Instantiate(*node_, parent);
  throw platform::ProgrammingError("ObjectPool.CreateObject without an object to copy");
}

void ObjectPool::Awake() {
  // The callback can outlive this component, so it holds a Ref and skips the clearing once the
  // pool is gone.
  platform::Ref<ObjectPool> self(this);
  platform::Runtime::Current().Scenes().OnSceneUnloaded([self](const std::string&) {
    if (ObjectPool* pool = self.Get()) pool->ClearAll();
  });
}

ObjectPool::Pooled& ObjectPool::Acquire(const std::string& key, const PoolSource& go, platform::Node* transform) {
  std::vector<Pooled>& list = cache[key];
  // Objects destroyed behind the pool's back (with their screen or parent) are gone for good.
  std::erase_if(list, [](const Pooled& entry) {
    // Destruction can be pending while the Ref still resolves, so both are tested; otherwise a
    // dying object could be handed out again.
    const platform::Node* object = entry.object.Get();
    return !object || object->IsDestroyPending();
  });
  for (Pooled& entry : list) {
    if (!entry.object->ActiveSelf()) {
      ++entry.lease;
      return entry;
    }
  }
  platform::Node* made = go.MakeCopy(transform);
  list.push_back({made, 1});
  return list.back();
}

platform::Node* ObjectPool::CreateObject(const std::string& key, const PoolSource& go, platform::Node* transform,
                                         float time) {
  Pooled& entry = Acquire(key, go, transform);
  platform::Node* object = entry.object.Get();
  if (time != 0) CollectLater(key, entry, time);
  return object;
}

platform::Node* ObjectPool::CreateObject(const std::string& key, const PoolSource& go, float time) {
  Pooled& entry = Acquire(key, go, nullptr);
  platform::Node* object = entry.object.Get();
  CollectLater(key, entry, time);
  return object;
}

void ObjectPool::CollectLater(const std::string& key, const Pooled& entry, float time) {
  StartSequence(CollectAfter(entry.object, time, key, entry.lease));
}

// The key and the handle are taken by value because the coroutine resumes after the caller's own
// references may have ended.
platform::Sequence ObjectPool::CollectAfter(platform::Ref<platform::Node> object, float time, std::string key,
                                            unsigned lease) {
  co_await platform::Wait(time);
  // An object handed out as lease 1 for 5 seconds may be collected after 2 and handed out again as
  // lease 2; when the first wait ends, 1 no longer matches and the new use goes on.
  if (StillLeased(key, object.Get(), lease)) CollectObject(object.Get());
}

bool ObjectPool::StillLeased(const std::string& key, const platform::Node* object, unsigned lease) const {
  if (!object) return false;
  auto found = cache.find(key);
  if (found == cache.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const Pooled& entry) { return entry.object.Get() == object && entry.lease == lease; });
}

void ObjectPool::CollectObject(platform::Node* object) {
  if (!object || object->IsDestroyPending()) return;
  object->SetParent(nullptr);
  object->SetActive(false);
}

void ObjectPool::Clear(const std::string& key) {
  auto found = cache.find(key);
  if (found == cache.end()) return;
  for (const Pooled& entry : found->second) {
    if (platform::Node* object = entry.object.Get()) platform::Destroy(object);
  }
  cache.erase(found);
}

void ObjectPool::ClearAll() {
  while (!cache.empty()) Clear(cache.begin()->first);
}

}  // namespace game
