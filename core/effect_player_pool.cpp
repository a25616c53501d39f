#include "core/effect_player_pool.h"

#include <utility>

namespace game {
namespace {

std::function<EffectPlayerPool*()>& Lookup() {
  static std::function<EffectPlayerPool*()> lookup;
  return lookup;
}

}  // namespace

void SetEffectPlayerPoolLookup(std::function<EffectPlayerPool*()> lookup) { Lookup() = std::move(lookup); }

EffectPlayerPool* FindEffectPlayerPool() { return Lookup() ? Lookup()() : nullptr; }

}  // namespace game
