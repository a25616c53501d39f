/*
 * Holds both directions of the conversation between an ad client and its SDK. FakeAdNative queues
 * each load request with its slot and listener; LoadLatestReward and LoadLatestFullScreen then
 * hand a fresh fake video to the newest listener. That video keeps the interaction listener
 * attached to it and counts its shows, so a test can play the viewer. A request must come before
 * its answer, otherwise the lookup of the latest listener throws.
 */
#pragma once
// A scripted advertising SDK for the ad client's tests: it records every
// request and leaves the answers to the test, which calls the listeners
// itself, as the SDK bridge would on the main loop.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/native/ad_sdk.h"

namespace platform::testing {

class FakeRewardVideoAd final : public RewardVideoAd {
 public:
  void SetShowDownLoadBar(bool show) override { download_bar = show; }
  void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> attached) override {
    listener = std::move(attached);
  }
  // Only counts: no callback fires from here, so the test has to call the listener for whatever
  // should follow the show.
  void ShowRewardVideoAd() override { ++shows; }

  bool download_bar = false;
  // Null until a listener is attached.
  std::shared_ptr<IRewardAdInteractionListener> listener;
  int shows = 0;
};

class FakeFullScreenVideoAd final : public FullScreenVideoAd {
 public:
  void SetFullScreenVideoAdInteractionListener(
      std::shared_ptr<IFullScreenVideoAdInteractionListener> attached) override {
    listener = std::move(attached);
  }
  void ShowFullScreenVideoAd() override { ++shows; }

  std::shared_ptr<IFullScreenVideoAdInteractionListener> listener;
  int shows = 0;
};

class FakeAdNative final : public AdNative {
 public:
  struct RewardRequest {
    AdSlot slot;
    std::shared_ptr<IRewardVideoAdListener> listener;
  };
  struct FullScreenRequest {
    AdSlot slot;
    std::shared_ptr<IFullScreenVideoAdListener> listener;
  };

  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) override {
    reward_requests.push_back({slot, std::move(listener)});
  }
  void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener) override {
    full_requests.push_back({slot, std::move(listener)});
  }

  // The queued request shares ownership of the listener, so the reference holds while that request
  // stays in the list.
  IRewardVideoAdListener& LatestRewardListener() const {
    if (reward_requests.empty()) throw std::logic_error("no rewarded video was requested");
    return *reward_requests.back().listener;
  }
  IFullScreenVideoAdListener& LatestFullScreenListener() const {
    if (full_requests.empty()) throw std::logic_error("no full-screen video was requested");
    return *full_requests.back().listener;
  }

  // Answers the latest rewarded request with a new video and returns it.
  std::shared_ptr<FakeRewardVideoAd> LoadLatestReward() const {
    // The caller and the listener get the same object, so shows counted later are visible to the
    // test.
    auto ad = std::make_shared<FakeRewardVideoAd>();
    LatestRewardListener().OnRewardVideoAdLoad(ad);
    return ad;
  }
  std::shared_ptr<FakeFullScreenVideoAd> LoadLatestFullScreen() const {
    auto ad = std::make_shared<FakeFullScreenVideoAd>();
    LatestFullScreenListener().OnFullScreenVideoAdLoad(ad);
    return ad;
  }

  // Answering removes nothing, so the size counts requests made so far, and a second answer
  // without a new request reaches the same listener again.
  std::vector<RewardRequest> reward_requests;
  std::vector<FullScreenRequest> full_requests;
};

}  // namespace platform::testing
