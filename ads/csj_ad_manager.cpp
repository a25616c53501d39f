/*
 * Runs the load, show and close cycle of the ad slots. Start schedules the first rewarded load; an
 * arriving video fills its slot and sets the flag that IsgetVideo reads; ShowVideo plays it, and
 * its close empties the slot, requests the next and calls the hub. A full-screen video leaves its
 * slot when it is shown, not when it closes. Sequences supply the delays before the first load, a
 * retry and the check after focus returns.
 */
#include "ads/csj_ad_manager.h"

#include <string>
#include <utility>

#include "ads/ad_manager.h"
#include "ads/csj_ad_listeners.h"
#include "core/settings.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/time.h"

namespace game {
namespace {

using platform::Log;

// Takes either vector of a kind, since both get their size from the same key list. With one key,
// only index 0 passes. A negative index is caught before the cast, which would turn it into a huge
// number.
template <class Slots>
void CheckSlot(const Slots& slots, int index, const char* kind) {
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
    throw platform::ProgrammingError(std::string(kind) + " slot " + std::to_string(index) + " is out of range (" +
                                     std::to_string(slots.size()) + " slots)");
  }
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// Fields are initialized in the order the header declares them, so the key lists must stay
// declared ahead of the vectors that take their sizes from them.
CSJAdManager::CSJAdManager()
    : _RewardKeys(Settings::Current().ads.reward_code_ids),
      _FullKeys(Settings::Current().ads.full_code_ids),
      rewardAd(_RewardKeys.size()),
      _isRvLoaded(_RewardKeys.size(), false),
      fullScreenVideoAd(_FullKeys.size()),
      _isFullLoaded(_FullKeys.size(), false) {}

void CSJAdManager::Awake() {
  // The receiver captures a checked handle instead of this, so a message that comes after the
  // component is gone does nothing.
  platform::Ref<CSJAdManager> self(this);
  auto receive = [self](const std::string& text) {
    if (CSJAdManager* client = self.Get()) client->ClockSwitch(text);
  };
  // OnDestroy needs this id to remove the receiver again.
  clock_switch_receiver_ =
      platform::HostMessages::Current().SetReceiver(std::string(platform::kClockSwitchMessage), std::move(receive));
}

void CSJAdManager::Start() { StartSequence(LoadFirstVideo()); }

void CSJAdManager::OnDestroy() {
  platform::HostMessages::Current().RemoveReceiver(std::string(platform::kClockSwitchMessage), clock_switch_receiver_);
  // The hub must not keep a player that is gone.
  if (AdManager* hub = GetComponent<AdManager>(); hub && hub->AdPlayer == this) hub->AdPlayer = nullptr;
}

bool CSJAdManager::FocusCheckPending() const { return IsSequenceRunning(kFocusOn); }

// ---- rewarded videos ----

void CSJAdManager::LoadVideo(int index) {
  CheckSlot(rewardAd, index, "rewarded");
  if (rewardAd[index]) {
    // The held video stays showable: clearing the flag here would strand it,
    // since only a shown video's close empties the slot.
    Log::Error("广告已经加载");
    return;
  }
  _isRvLoaded[index] = false;
  Loader().LoadRewardVideoAd(RewardSlot(index), std::make_shared<RewardVideoAdListener>(this, index));
}

void CSJAdManager::ShowVideo(int index) {
  Log::Error("穿山甲ShowVideo");
  CheckSlot(rewardAd, index, "rewarded");
  if (!rewardAd[index]) {
    Log::Error("请先加载广告");
    return;
  }
  // A focus check still waiting would find isAdPlaying true and show the same video a second time.
  StopSequence(kFocusOn);
  // Marked before the SDK is asked, so a close it reports at once finds it playing.
  _VideoShowed = index;
  isAdPlaying = true;
  rewardAd[index]->ShowRewardVideoAd();
}

bool CSJAdManager::IsgetVideo(int index) {
  CheckSlot(_isRvLoaded, index, "rewarded");
  return _isRvLoaded[index];
}

void CSJAdManager::OnRewardVideoLoaded(int index, std::shared_ptr<platform::RewardVideoAd> ad) {
  // The first video to arrive is kept. Two requests can be under way for one empty slot, and a
  // late second result must not replace a video that may be playing.
  if (rewardAd[index] || !ad) return;
  Log::Info("穿山甲OnRewardVideoAdLoad");
  ad->SetShowDownLoadBar(true);
  ad->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(this, index));
  rewardAd[index] = std::move(ad);
  Log::Info("穿山甲RewardLoaded");
  // Set after the slot is filled, so IsgetVideo does not promise a video that ShowVideo would
  // refuse.
  _isRvLoaded[index] = true;
}

void CSJAdManager::RewardAdClosed(int index) {
  Log::Error(std::string("穿山甲RewardAdClosed") + TrueFalse(isAdPlaying));
  isAdPlaying = false;
  _isRvLoaded[index] = false;
  // Must come before LoadVideo, which returns early while the slot holds a video and would then
  // request no successor.
  rewardAd[index].reset();
  LoadVideo(index);
  // Runs last, so a reward handler that asks for another video at once sees the state of the new
  // load and not the closed video.
  AdManager::Instance()->OnRewardedVideoReceivedRewardEvent();
}

// ---- full-screen videos ----

void CSJAdManager::LoadInterstitial(int index) {
  CheckSlot(fullScreenVideoAd, index, "full-screen");
  _isFullLoaded[index] = false;
  Loader().LoadFullScreenVideoAd(FullScreenSlot(index), std::make_shared<FullScreenVideoAdListener>(this, index));
}

void CSJAdManager::ShowInterstitial(int index) {
  Log::Error("穿山甲ShowInteraction");
  CheckSlot(fullScreenVideoAd, index, "full-screen");
  // The local pointer keeps the video alive through the show call, and the emptied slot is free
  // for the load below to fill.
  std::shared_ptr<platform::FullScreenVideoAd> ad = std::move(fullScreenVideoAd[index]);  // the slot is empty now
  if (!ad) {
    Log::Error("请先加载广告");
    return;
  }
  ad->ShowFullScreenVideoAd();
  LoadInterstitial(index);
}

bool CSJAdManager::IsgetInterstitial(int index) {
  CheckSlot(_isFullLoaded, index, "full-screen");
  return _isFullLoaded[index];
}

void CSJAdManager::OnFullScreenVideoLoaded(int index, std::shared_ptr<platform::FullScreenVideoAd> ad) {
  if (!ad) return;
  Log::Info("OnFullScreenAdLoad");
  _isFullLoaded[index] = true;
  ad->SetFullScreenVideoAdInteractionListener(std::make_shared<FullScreenAdInteractionListener>(this, index));
  fullScreenVideoAd[index] = std::move(ad);
}

// ---- clock switch and focus ----

void CSJAdManager::ClockSwitch(const std::string& text) {
  Log::Error("ClockSwitch " + text);
  // Scale 0 stops game time and 1 is normal speed. The search is case-sensitive, so "true" lets
  // the clock run.
  platform::Time::SetTimeScale(text.find("True") != std::string::npos ? 0.0f : 1.0f);
}

void CSJAdManager::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // Started under a name so that ShowVideo can stop it and FocusCheckPending can ask about it.
  StartSequence(std::string(kFocusOn), FocusReturnCheck());
}

// ---- requests and timed steps ----

platform::AdNative& CSJAdManager::Loader() {
  if (!adNative) adNative = platform::AdSdk::CreateAdNative();
  return *adNative;
}

// The index must already have passed CheckSlot, as it has in LoadVideo, because operator[] checks
// no bounds. The same holds for FullScreenSlot and LoadInterstitial.
platform::AdSlot CSJAdManager::RewardSlot(int index) const {
  return platform::AdSlot::Builder()
      .SetCodeId(_RewardKeys[index])
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(kImageWidth, kImageHeight)
      .SetUserID("")
      .SetMediaExtra(kMediaExtra)
      .SetOrientation(platform::AdOrientation::Vertical)
      .Build();
}

platform::AdSlot CSJAdManager::FullScreenSlot(int index) const {
  return platform::AdSlot::Builder()
      .SetCodeId(_FullKeys[index])
      .SetSupportDeepLink(true)
      .SetImageAcceptedSize(kImageWidth, kImageHeight)
      .SetOrientation(platform::AdOrientation::Horizontal)
      .Build();
}

platform::Sequence CSJAdManager::LoadFirstVideo() {
  co_await platform::NextFrame();
  LoadVideo(0);
}

platform::Sequence CSJAdManager::RetryLoadVideo(int index) {
  co_await platform::WaitRealtime(kRetrySeconds);
  // LoadVideo looks at the slot again after the wait, so a retry ends without a request if another
  // load has filled it meanwhile.
  LoadVideo(index);
}

platform::Sequence CSJAdManager::RetryLoadInterstitial(int index) {
  co_await platform::WaitRealtime(kRetrySeconds);
  LoadInterstitial(index);
}

platform::Sequence CSJAdManager::FocusReturnCheck() {
  co_await platform::WaitRealtime(kFocusCheckSeconds);
  // A close reported during the 0.1 second wait has cleared isAdPlaying, and nothing happens.
  // Otherwise the video still counts as playing and is shown again from its slot.
  if (isAdPlaying) ShowVideo(_VideoShowed);
}

}  // namespace game
