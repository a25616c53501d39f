#pragma once
// The rewarded-video hub. A panel asks for a video under a reward id; when
// the video closes, the hub counts it toward VIP, broadcasts FreshVIP, then
// the event bound to the id (reward_id_table.h) and makes its reporting call.
// The panel that asked listens for that event and pays. The hub knows no
// amounts; the advertising work is its player's (CSJAdManager by default).

#include <functional>

#include "ads/i_ad_manager.h"
#include "platform/runtime/single_instance.h"

namespace game {

class AdManager : public platform::SingleInstance<AdManager> {
 public:
  // The player in use: the CSJAdManager made on this node, or one installed
  // later that outlives its use. Null only when making the player failed or
  // it is gone; every use checks it.
  IAdManager* AdPlayer = nullptr;

  // Tells the player that no video is ready. Until the tips service exists it
  // writes a log line.
  std::function<void()> ShowNoAdvertTip = LogNoAdvertTip;

  void Awake() override;

  // Called by a panel's watch-a-video button.
  void ShowVideo(int rvID);
  // The reward dispatch; the player calls it when a rewarded video has closed.
  void OnRewardedVideoReceivedRewardEvent();

  static void LogNoAdvertTip();
};

}  // namespace game
