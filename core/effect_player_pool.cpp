#include "core/effect_player_pool.h"

#include <utility>

#include "platform/runtime/seam.h"

namespace game {
namespace {

platform::Seam<EffectPlayerPool*()> lookup_seam{"core.effectPlayerPool"};

}  // namespace

void SetEffectPlayerPoolLookup(std::function<EffectPlayerPool*()> lookup) { lookup_seam = std::move(lookup); }

bool EffectPlayerPoolConnected() { return lookup_seam.IsConnected(); }

EffectPlayerPool* FindEffectPlayerPool() { return lookup_seam(); }

}  // namespace game
