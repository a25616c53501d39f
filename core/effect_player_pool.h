#pragma once
// Where ComAudio takes its sound players from: a pool of short-lived objects
// under text keys. The shared object pool serves it once connected
// (SetEffectPlayerPoolLookup); until then ComAudio recycles its own players
// (EffectPlayerRecycler), with the same rules.

#include <functional>
#include <string>

#include "platform/res/field_codec.h"

namespace platform {
class Node;
}

namespace game {

class EffectPlayerPool {
 public:
  virtual ~EffectPlayerPool() = default;

  // A free object made before under `key`, or else a new copy of `original`
  // under `parent`. Unless `lifetime` is 0 the pool takes it back (deactivates
  // it, which frees it for the key) `lifetime` seconds of game time later.
  // The caller activates it.
  virtual platform::Node* CreateObject(const std::string& key, const platform::TemplateRef& original,
                                       platform::Node* parent, float lifetime) = 0;
};

// The pool to use; null from the lookup (or no lookup) means ComAudio's own.
void SetEffectPlayerPoolLookup(std::function<EffectPlayerPool*()> lookup);
// Whether a lookup is installed.
bool EffectPlayerPoolConnected();
EffectPlayerPool* FindEffectPlayerPool();

}  // namespace game
