#pragma once
// The production ad player: keeps one rewarded video loaded at all times
// through the advertising SDK (platform/native/ad_sdk.h), shows it on
// request, starts loading the next one as soon as the shown one closes, and
// then hands the close to the reward hub (AdManager). Failed loads are
// retried every kRetrySeconds without end. Made by AdManager on its own node.
//
// It also receives the host layer's clock switch (kClockSwitchMessage): a
// text holding "True" stops the game clock, anything else lets it run.
//
// The retry and the focus-return check count unscaled time: the clock switch
// stops game time while an advert shows, and a wait on game time would then
// never end.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/i_ad_manager.h"
#include "platform/native/ad_sdk.h"
#include "platform/native/host_messages.h"
#include "platform/runtime/component.h"

namespace game {

class CSJAdManager : public platform::Component, public IAdManager {
 public:
  static constexpr double kRetrySeconds = 5;
  static constexpr double kFocusCheckSeconds = 0.1;
  static constexpr int kImageWidth = 1080;
  static constexpr int kImageHeight = 1920;
  static constexpr const char* kMediaExtra = "media_extra";

  // Reads the code ids from the settings and allocates one state entry per id.
  CSJAdManager();

  // Configuration: the code ids of the rewarded and the full-screen slots.
  const std::vector<std::string> _RewardKeys;
  const std::vector<std::string> _FullKeys;

  // Per-slot state.
  std::vector<std::shared_ptr<platform::RewardVideoAd>> rewardAd;
  std::vector<bool> _isRvLoaded;
  std::vector<std::shared_ptr<platform::FullScreenVideoAd>> fullScreenVideoAd;
  std::vector<bool> _isFullLoaded;

  // Client state.
  std::shared_ptr<platform::AdNative> adNative;  // made on first use
  bool isAdPlaying = false;
  int _VideoShowed = 0;
  // A focus-return check is waiting to run.
  bool FocusCheckPending() const;

  // IAdManager.
  void LoadInterstitial(int index) override;
  void ShowInterstitial(int index) override;
  void LoadVideo(int index) override;
  void ShowVideo(int index) override;
  bool IsgetVideo(int index) override;
  bool IsgetInterstitial(int index) override;

  // The host layer's clock switch.
  void ClockSwitch(const std::string& text);

  // The close step of a rewarded video: clears the slot, starts the next
  // load, then runs the reward dispatch.
  void RewardAdClosed(int index);

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  class RewardVideoAdListener;
  class RewardAdInteractionListener;
  class FullScreenVideoAdListener;
  class FullScreenAdInteractionListener;

  static constexpr std::string_view kFocusOn = "_FocusOn";

  platform::AdNative& Loader();
  platform::AdSlot RewardSlot(int index) const;
  platform::AdSlot FullScreenSlot(int index) const;
  void OnRewardVideoLoaded(int index, std::shared_ptr<platform::RewardVideoAd> ad);
  void OnFullScreenVideoLoaded(int index, std::shared_ptr<platform::FullScreenVideoAd> ad);

  platform::Sequence LoadFirstVideo();
  platform::Sequence RetryLoadVideo(int index);
  platform::Sequence RetryLoadInterstitial(int index);
  platform::Sequence FocusReturnCheck();

  platform::HostMessages::ReceiverId clock_switch_receiver_ = 0;
};

}  // namespace game
