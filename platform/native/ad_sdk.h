#pragma once
// The advertising SDK as the game sees it: a loader that takes slot requests
// for rewarded and full-screen videos, the loaded videos, and the listeners
// that get the load outcome and the play notifications.
//
// Contract every implementation keeps:
// * every notification arrives on the main loop, never from inside the call
//   that caused it;
// * each load request gets exactly one outcome (error or loaded; a loaded
//   video may be followed by "cached");
// * each video that is shown gets exactly one close notification; showing
//   a video again that is still on screen or already closed does nothing.
//
// On a phone these are the SDK's own objects behind its bridge; on the
// desktop the stand-in (ad_standin.h) plays their part.

#include <functional>
#include <memory>
#include <string>

#include "platform/native/ad_slot.h"

namespace platform {

// ---- rewarded videos ----

class IRewardAdInteractionListener {
 public:
  virtual ~IRewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) = 0;
  virtual void OnAdClose() = 0;
};

class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual void SetShowDownLoadBar(bool show) = 0;
  virtual void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) = 0;
  virtual void ShowRewardVideoAd() = 0;
};

class IRewardVideoAdListener {
 public:
  virtual ~IRewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() = 0;
};

// ---- full-screen videos ----

class IFullScreenVideoAdInteractionListener {
 public:
  virtual ~IFullScreenVideoAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  virtual void OnSkippedVideo() = 0;
  virtual void OnAdClose() = 0;
};

class FullScreenVideoAd {
 public:
  virtual ~FullScreenVideoAd() = default;
  virtual void SetFullScreenVideoAdInteractionListener(
      std::shared_ptr<IFullScreenVideoAdInteractionListener> listener) = 0;
  virtual void ShowFullScreenVideoAd() = 0;
};

class IFullScreenVideoAdListener {
 public:
  virtual ~IFullScreenVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnFullScreenVideoAdLoad(std::shared_ptr<FullScreenVideoAd> ad) = 0;
  virtual void OnFullScreenVideoCached() = 0;
};

// ---- the loader and its factory ----

class AdNative {
 public:
  virtual ~AdNative() = default;
  virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) = 0;
  virtual void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener) = 0;
};

class AdSdk {
 public:
  using Factory = std::function<std::shared_ptr<AdNative>()>;

  // A new ad loader: from the installed factory, else the current runtime's
  // desktop stand-in.
  static std::shared_ptr<AdNative> CreateAdNative();
};

// Installs a factory for the lifetime of the object (tests, another SDK),
// then puts back the one installed before.
class ScopedAdSdk {
 public:
  explicit ScopedAdSdk(AdSdk::Factory factory);
  ~ScopedAdSdk();
  ScopedAdSdk(const ScopedAdSdk&) = delete;
  ScopedAdSdk& operator=(const ScopedAdSdk&) = delete;

 private:
  AdSdk::Factory previous_;
};

}  // namespace platform
