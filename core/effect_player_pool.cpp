/*
 * Keeps the pool lookup in the current GameContext, so the connection belongs to that context.
 */
#include "core/effect_player_pool.h"

#include <utility>

#include "core/game_context.h"

namespace game {

void SetEffectPlayerPoolLookup(std::function<EffectPlayerPool*()> lookup) {
  GameContext::Current().effectPlayerPool = std::move(lookup);
}

bool EffectPlayerPoolConnected() { return GameContext::Current().effectPlayerPool.IsConnected(); }

// Runs the lookup on each call; the pool found is not stored here.
EffectPlayerPool* FindEffectPlayerPool() { return GameContext::Current().effectPlayerPool(); }

}  // namespace game
