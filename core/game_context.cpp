/*
 * Reaches the game context through its runtime and takes its parts down in a fixed order.
 */
#include "core/game_context.h"

#include "platform/runtime/runtime.h"

namespace game {

// Popped one by one because a vector does not promise the order in which it destroys its elements.
GameContext::~GameContext() {
  while (!parts_.empty()) parts_.pop_back();
}

GameContext& GameContext::Current() { return Of(platform::Runtime::Current()); }

GameContext& GameContext::Of(platform::Runtime& runtime) { return runtime.Extension<GameContext>(); }

}  // namespace game
