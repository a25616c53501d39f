#pragma once
// What the routines that wait for a rewarded video ask of the ad player, and
// where they find it. The ad hub installs a lookup of its player; until one
// is installed, and whenever the lookup finds none, the answer comes from a
// player that never has a video.

#include <functional>

namespace game {

class IRewardedVideoSource {
 public:
  virtual ~IRewardedVideoSource() = default;
  // True when a rewarded video for the ad slot is loaded and can be shown now.
  virtual bool IsgetVideo(int index) = 0;
};

// The player of a build without adverts: no video is ever loaded.
class NoVideoSource final : public IRewardedVideoSource {
 public:
  bool IsgetVideo(int /*index*/) override { return false; }
};

class RewardedVideoSource {
 public:
  // Asked at every question, so a player that goes away is never used; null
  // means "no player now".
  using Lookup = std::function<IRewardedVideoSource*()>;

  static void Install(Lookup lookup);
  // Whether a lookup is installed (it may still find no player now).
  static bool IsInstalled();
  static IRewardedVideoSource& Current();
};

}  // namespace game
