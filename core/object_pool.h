#pragma once
// A text-keyed pool of short-lived objects (sound players, effects), kept
// across screens. An object is taken back (detached to the top of the screen
// and switched off) after its lifetime and then reused for the next request
// of its key; the caller activates what it gets. Every screen unload clears
// the whole pool.

#include <map>
#include <string>
#include <vector>

#include "platform/res/template.h"
#include "platform/runtime/single_instance.h"

namespace game {

// What a pooled object is copied from: an object template or a live object.
class PoolSource {
 public:
  PoolSource(platform::TemplateRef source);  // NOLINT(google-explicit-constructor): either kind stands for "go"
  PoolSource(const platform::Node* source);  // NOLINT(google-explicit-constructor)
  platform::Node* MakeCopy(platform::Node* parent) const;

 private:
  platform::TemplateRef template_;
  const platform::Node* node_ = nullptr;
};

class ObjectPool : public platform::SingleInstance<ObjectPool> {
 public:
  struct Pooled {
    platform::Ref<platform::Node> object;
    // Raised on every hand-out, so a lifetime that ends after the object was
    // taken back and handed out again does not cut the new use short.
    unsigned lease = 0;
  };
  std::map<std::string, std::vector<Pooled>> cache;

  // The first inactive object of the key, or a new copy of `go` under
  // `transform`; taken back `time` seconds later unless `time` is 0.
  platform::Node* CreateObject(const std::string& key, const PoolSource& go, platform::Node* transform, float time);
  // The same at the top of the screen, always taken back `time` seconds later.
  platform::Node* CreateObject(const std::string& key, const PoolSource& go, float time);

  // Detaches a live object to the top of its screen and switches it off.
  static void CollectObject(platform::Node* object);

  // Destroys every object of the key and forgets the key.
  void Clear(const std::string& key);
  void ClearAll();

  void Awake() override;

 private:
  Pooled& Acquire(const std::string& key, const PoolSource& go, platform::Node* transform);
  void CollectLater(const std::string& key, const Pooled& entry, float time);
  platform::Sequence CollectAfter(platform::Ref<platform::Node> object, float time, std::string key, unsigned lease);
  bool StillLeased(const std::string& key, const platform::Node* object, unsigned lease) const;
};

}  // namespace game
