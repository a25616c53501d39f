/*
 * Declares the listeners that CSJAdManager gives to the advertising SDK: for each kind of video,
 * one for the outcome of a load and one for what happens during play. The client makes the first
 * with the request and attaches the second when the video arrives, both for the same slot. As
 * nested classes they may call the client's private members.
 */
#pragma once
// The SDK listeners of CSJAdManager, one object per request or loaded video,
// each made for one slot. They reach the client through a checked handle, so
// a notification that arrives after the client is gone does nothing.

#include <memory>
#include <string>

#include "ads/csj_ad_manager.h"
#include "platform/native/ad_sdk.h"
#include "platform/runtime/object.h"

namespace game {

// Goes with one load request; its outcome is either a retry or a video handed to the client.
class CSJAdManager::RewardVideoAdListener final : public platform::IRewardVideoAdListener {
 public:
  RewardVideoAdListener(CSJAdManager* client, int index);
  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) override;
  void OnRewardVideoCached() override;

 private:
  platform::Ref<CSJAdManager> client_;
  // Index into the client's rewarded vectors, fixed for the listener's life.
  int _index;
};

// OnAdClose is the method here that changes the client; the others write log lines.
class CSJAdManager::RewardAdInteractionListener final : public platform::IRewardAdInteractionListener {
 public:
  RewardAdInteractionListener(CSJAdManager* client, int index);
  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  void OnRewardVerify(bool rewardVerify, int rewardAmount, const std::string& rewardName) override;
  void OnAdClose() override;

 private:
  platform::Ref<CSJAdManager> client_;
  int _index;
};

class CSJAdManager::FullScreenVideoAdListener final : public platform::IFullScreenVideoAdListener {
 public:
  FullScreenVideoAdListener(CSJAdManager* client, int index);
  void OnError(int code, const std::string& message) override;
  void OnFullScreenVideoAdLoad(std::shared_ptr<platform::FullScreenVideoAd> ad) override;
  void OnFullScreenVideoCached() override;

 private:
  platform::Ref<CSJAdManager> client_;
  // Index into the full-screen vectors, which have their own size and numbering apart from the
  // rewarded ones.
  int _index;
};

// Changes nothing in the client, since a full-screen video leads to no reward dispatch.
class CSJAdManager::FullScreenAdInteractionListener final : public platform::IFullScreenVideoAdInteractionListener {
 public:
  FullScreenAdInteractionListener(CSJAdManager* client, int index);
  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  void OnSkippedVideo() override;
  void OnAdClose() override;

 private:
  platform::Ref<CSJAdManager> client_;
  int _index;
};

}  // namespace game
