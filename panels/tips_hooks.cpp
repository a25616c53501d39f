/*
 * Finds the hook set of the current game context and supplies the log line used while no video
 * dispatcher is connected.
 */
#include "panels/tips_hooks.h"

#include <string>

#include "core/game_context.h"
#include "platform/runtime/log.h"

namespace game {

void TipsHooks::LogVideoRequest(int rvID) {
  platform::Log::Info("AdManager.ShowVideo(" + std::to_string(rvID) + "): no video dispatcher connected");
}

TipsHooks& TipsHooks::Current() { return GameContext::Current().Part<TipsHooks>(); }

}  // namespace game
