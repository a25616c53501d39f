#include "core/rewarded_video_source.h"

#include <utility>

#include "platform/runtime/seam.h"

namespace game {
namespace {

platform::Seam<IRewardedVideoSource*()> lookup_seam{"core.rewardedVideoSource"};

}  // namespace

void RewardedVideoSource::Install(Lookup lookup) { lookup_seam = std::move(lookup); }

void RewardedVideoSource::Reset() { lookup_seam.Disconnect(); }

bool RewardedVideoSource::IsInstalled() { return lookup_seam.IsConnected(); }

IRewardedVideoSource& RewardedVideoSource::Current() {
  static NoVideoSource never;
  if (IRewardedVideoSource* player = lookup_seam()) return *player;
  return never;
}

}  // namespace game
