#include "core/rewarded_video_source.h"

#include <utility>

namespace game {
namespace {

RewardedVideoSource::Lookup& InstalledLookup() {
  static RewardedVideoSource::Lookup lookup;
  return lookup;
}

}  // namespace

void RewardedVideoSource::Install(Lookup lookup) { InstalledLookup() = std::move(lookup); }

void RewardedVideoSource::Reset() { InstalledLookup() = nullptr; }

IRewardedVideoSource& RewardedVideoSource::Current() {
  static NoVideoSource never;
  if (const Lookup& lookup = InstalledLookup()) {
    if (IRewardedVideoSource* player = lookup()) return *player;
  }
  return never;
}

}  // namespace game
