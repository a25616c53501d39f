/*
 * Keeps the installed lookup in the current game context and calls it anew on each request,
 * falling back to one shared player that has no video.
 */
#include "core/rewarded_video_source.h"

#include <utility>

#include "core/game_context.h"

namespace game {

void RewardedVideoSource::Install(Lookup lookup) { GameContext::Current().rewardedVideoSource = std::move(lookup); }

bool RewardedVideoSource::IsInstalled() { return GameContext::Current().rewardedVideoSource.IsConnected(); }

IRewardedVideoSource& RewardedVideoSource::Current() {
  static NoVideoSource never;  // stateless
  if (IRewardedVideoSource* player = GameContext::Current().rewardedVideoSource()) return *player;
  return never;
}

}  // namespace game
