/*
 * Turns the advertising SDK's notifications into steps of the ad client. The load listeners hand a
 * finished video to the client or start a delayed retry for their slot. Of the play listeners, the
 * rewarded one acts on the close, which empties the slot, starts the next load and runs the reward
 * dispatch. The remaining notifications just write log lines.
 */
#include "ads/csj_ad_listeners.h"

#include <utility>

#include "platform/runtime/log.h"

namespace game {
namespace {

using platform::Log;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// ---- rewarded load outcome ----

CSJAdManager::RewardVideoAdListener::RewardVideoAdListener(CSJAdManager* client, int index)
    : client_(client), _index(index) {
  Log::Info("穿山甲new listener");
}

void CSJAdManager::RewardVideoAdListener::OnError(int /*code*/, const std::string& message) {
  Log::Error("OnRewardError: " + message);
  // The retry runs as a sequence on the client: it waits kRetrySeconds (5) of unscaled time, then
  // calls LoadVideo for the same slot. That request gets a new listener, so another failure lands
  // here again and the chain goes on.
  if (CSJAdManager* client = client_.Get()) client->StartSequence(client->RetryLoadVideo(_index));
}

void CSJAdManager::RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<platform::RewardVideoAd> ad) {
  // The client may drop the video: it keeps the one it has if the slot is already filled.
  if (CSJAdManager* client = client_.Get()) client->OnRewardVideoLoaded(_index, std::move(ad));
}

// Readiness does not depend on this notification; OnRewardVideoLoaded sets the slot's flag.
void CSJAdManager::RewardVideoAdListener::OnRewardVideoCached() { Log::Info("穿山甲OnRewardVideoCached"); }

// ---- rewarded play notifications ----

CSJAdManager::RewardAdInteractionListener::RewardAdInteractionListener(CSJAdManager* client, int index)
    : client_(client), _index(index) {
  Log::Info("穿山甲AD listener");
}

void CSJAdManager::RewardAdInteractionListener::OnAdShow() {
  Log::Info("穿山甲rewardVideoAd show");
  Log::Info("穿山甲RewardPlay");
}

void CSJAdManager::RewardAdInteractionListener::OnAdVideoBarClick() { Log::Info("穿山甲rewardVideoAd bar click"); }

void CSJAdManager::RewardAdInteractionListener::OnVideoComplete() {
  Log::Info("穿山甲rewardVideoAd complete");
  Log::Error("穿山甲PlayerOver");
  // If the client is gone the handle gives null, and the && below then logs False without reading
  // the flag. The flag is not changed here; RewardAdClosed clears it.
  const CSJAdManager* client = client_.Get();
  Log::Error(std::string("穿山甲VideoPlayOver") + TrueFalse(client && client->isAdPlaying));
}

void CSJAdManager::RewardAdInteractionListener::OnVideoError() { Log::Error("穿山甲rewardVideoAd error"); }

void CSJAdManager::RewardAdInteractionListener::OnRewardVerify(bool rewardVerify, int rewardAmount,
                                                               const std::string& rewardName) {
  Log::Info(std::string("verify:") + TrueFalse(rewardVerify) + " amount:" + std::to_string(rewardAmount) +
            " name:" + rewardName);
}

void CSJAdManager::RewardAdInteractionListener::OnAdClose() {
  Log::Info("穿山甲rewardVideoAd close");
  // Keep this the last step: RewardAdClosed releases the client's hold on the video this listener
  // is attached to, so nothing of the listener should be used afterwards.
  if (CSJAdManager* client = client_.Get()) client->RewardAdClosed(_index);
}

// ---- full-screen load outcome ----

CSJAdManager::FullScreenVideoAdListener::FullScreenVideoAdListener(CSJAdManager* client, int index)
    : client_(client), _index(index) {}

void CSJAdManager::FullScreenVideoAdListener::OnError(int /*code*/, const std::string& message) {
  Log::Error("OnFullScreenError: " + message);
  // Same wait as for a rewarded video, but the retry calls LoadInterstitial, which sends a request
  // even if the slot holds a video.
  if (CSJAdManager* client = client_.Get()) client->StartSequence(client->RetryLoadInterstitial(_index));
}

void CSJAdManager::FullScreenVideoAdListener::OnFullScreenVideoAdLoad(std::shared_ptr<platform::FullScreenVideoAd> ad) {
  // Unlike a rewarded video, one that arrives for a filled slot replaces the video held there.
  if (CSJAdManager* client = client_.Get()) client->OnFullScreenVideoLoaded(_index, std::move(ad));
}

void CSJAdManager::FullScreenVideoAdListener::OnFullScreenVideoCached() { Log::Info("OnFullScreenVideoCached"); }

// ---- full-screen play notifications: logged only ----

CSJAdManager::FullScreenAdInteractionListener::FullScreenAdInteractionListener(CSJAdManager* client, int index)
    : client_(client), _index(index) {}

void CSJAdManager::FullScreenAdInteractionListener::OnAdShow() { Log::Info("fullScreenVideoAd show"); }
void CSJAdManager::FullScreenAdInteractionListener::OnAdVideoBarClick() { Log::Info("fullScreenVideoAd bar click"); }
// The close starts no load, because ShowInterstitial has already requested the next video right
// after showing this one.
void CSJAdManager::FullScreenAdInteractionListener::OnAdClose() { Log::Info("fullScreenVideoAd close"); }
void CSJAdManager::FullScreenAdInteractionListener::OnVideoComplete() { Log::Info("fullScreenVideoAd complete"); }
void CSJAdManager::FullScreenAdInteractionListener::OnVideoError() { Log::Info("fullScreenVideoAd OnVideoError"); }
void CSJAdManager::FullScreenAdInteractionListener::OnSkippedVideo() { Log::Info("fullScreenVideoAd OnSkippedVideo"); }

}  // namespace game
