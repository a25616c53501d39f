/*
 * Plays the ad SDK on the desktop. A load request draws its outcome at once and waits in pending_
 * until a frame hook finds it due and posts the answer to the main loop. A successful answer gives
 * the listener a video object, whose show call turns the listener into a set of notifications and
 * passes them to Play. Play allows one placeholder at a time, tracked in showing_, and brackets it
 * with the clock switch messages.
 */
#include "platform/native/ad_standin.h"

#include <random>
#include <utility>

#include "platform/native/host_messages.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

void PostToMainLoop(std::string where, std::function<void()> task) {
  Runtime::Current().MainQueue().Post(std::move(where), std::move(task));
}

// A callback of the placeholder that hands `notify` to the main loop.
std::function<void()> Posting(std::string where, std::function<void()> notify) {
  // An empty function stays empty instead of becoming a wrapper that would post a call to nothing;
  // Play's closed callback relies on this for its own check.
  if (!notify) return nullptr;
  return [where = std::move(where), notify = std::move(notify)] { PostToMainLoop(where, notify); };
}

class StandinRewardVideoAd final : public RewardVideoAd {
 public:
  explicit StandinRewardVideoAd(std::weak_ptr<AdStandin> standin) : standin_(std::move(standin)) {}

  // The placeholder has no download bar to switch.
  void SetShowDownLoadBar(bool /*show*/) override {}
  void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> listener) override {
    listener_ = std::move(listener);
  }

  void ShowRewardVideoAd() override {
    if (shown_) {
      Log::Warning("ad stand-in: this rewarded video was shown already");
      return;
    }
    std::shared_ptr<AdStandin> standin = standin_.lock();
    if (!standin) return;
    AdStandin::PlayNotifications notifications;
    // The notifications capture the listener set at this moment, so replacing it later doesn't
    // affect a video already playing. Without a listener the video still plays, but nobody is
    // told. No skipped notification is set, so a skip reaches a rewarded listener only as a close.
    if (std::shared_ptr<IRewardAdInteractionListener> listener = listener_) {
      notifications.shown = [listener] { listener->OnAdShow(); };
      notifications.finished = [listener] {
        // Both calls run in one posted task, which fixes their order: complete, then reward
        // verified.
        RunGuarded("ad stand-in: video complete", [&] { listener->OnVideoComplete(); });
        RunGuarded("ad stand-in: reward verified",
                   [&] { listener->OnRewardVerify(true, AdStandin::kRewardAmount, AdStandin::kRewardName); });
      };
      notifications.closed = [listener] { listener->OnAdClose(); };
    }
    // Stays false when Play refuses because another video is showing, so this one can be shown
    // later.
    shown_ = standin->Play(std::move(notifications));
  }

 private:
  std::weak_ptr<AdStandin> standin_;
  std::shared_ptr<IRewardAdInteractionListener> listener_;
  bool shown_ = false;
};

class StandinFullScreenVideoAd final : public FullScreenVideoAd {
 public:
  explicit StandinFullScreenVideoAd(std::weak_ptr<AdStandin> standin) : standin_(std::move(standin)) {}

  void SetFullScreenVideoAdInteractionListener(
      std::shared_ptr<IFullScreenVideoAdInteractionListener> listener) override {
    listener_ = std::move(listener);
  }

  void ShowFullScreenVideoAd() override {
    if (shown_) {
      Log::Warning("ad stand-in: this full-screen video was shown already");
      return;
    }
    std::shared_ptr<AdStandin> standin = standin_.lock();
    if (!standin) return;
    AdStandin::PlayNotifications notifications;
    if (std::shared_ptr<IFullScreenVideoAdInteractionListener> listener = listener_) {
      notifications.shown = [listener] { listener->OnAdShow(); };
      notifications.finished = [listener] { listener->OnVideoComplete(); };
      notifications.skipped = [listener] { listener->OnSkippedVideo(); };
      notifications.closed = [listener] { listener->OnAdClose(); };
    }
    shown_ = standin->Play(std::move(notifications));
  }

 private:
  std::weak_ptr<AdStandin> standin_;
  std::shared_ptr<IFullScreenVideoAdInteractionListener> listener_;
  bool shown_ = false;
};

// Keeps the runtime's stand-in; its frame hook hands due answers on.
struct AdStandinHolder {
  std::shared_ptr<AdStandin> standin;
};

}  // namespace

std::shared_ptr<AdStandin> AdStandin::Current() {
  Runtime& runtime = Runtime::Current();
  AdStandinHolder& holder = runtime.Service<AdStandinHolder>();
  if (!holder.standin) {
    holder.standin = std::make_shared<AdStandin>();
    runtime.AddFrameHook(FramePhase::LateUpdate, [weak = std::weak_ptr<AdStandin>(holder.standin)] {
      if (std::shared_ptr<AdStandin> standin = weak.lock()) standin->DeliverDueLoads();
    });
  }
  return holder.standin;
}

AdStandin::AdStandin() : own_random_(std::random_device{}()) {}

void AdStandin::LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) {
  if (!listener) throw ProgrammingError("a rewarded video request needs a listener");
  // Drawn now rather than when the answer is due, so changing the options meanwhile doesn't alter
  // this load's outcome.
  const std::optional<LoadError> error = DrawLoadOutcome();
  Schedule("ad stand-in: rewarded load for " + slot.code_id, [self = weak_from_this(), listener, error] {
    if (error) {
      listener->OnError(error->code, error->message);
      return;
    }
    listener->OnRewardVideoAdLoad(std::make_shared<StandinRewardVideoAd>(self));
    // Posted as a task of its own, so the listener has returned from the load call before it hears
    // "cached".
    PostToMainLoop("ad stand-in: rewarded video cached", [listener] { listener->OnRewardVideoCached(); });
  });
}

void AdStandin::LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener) {
  if (!listener) throw ProgrammingError("a full-screen video request needs a listener");
  const std::optional<LoadError> error = DrawLoadOutcome();
  Schedule("ad stand-in: full-screen load for " + slot.code_id, [self = weak_from_this(), listener, error] {
    if (error) {
      listener->OnError(error->code, error->message);
      return;
    }
    listener->OnFullScreenVideoAdLoad(std::make_shared<StandinFullScreenVideoAd>(self));
    PostToMainLoop("ad stand-in: full-screen video cached", [listener] { listener->OnFullScreenVideoCached(); });
  });
}

bool AdStandin::Play(PlayNotifications notifications) {
  if (showing_) {
    Log::Warning("ad stand-in: another video is showing");
    return false;
  }
  HostMessages::Current().Send(std::string(kClockSwitchMessage), "True");
  StandinVideoPlayer::Callbacks callbacks;
  callbacks.finished = Posting("ad stand-in: video finished", std::move(notifications.finished));
  callbacks.skipped = Posting("ad stand-in: video skipped", std::move(notifications.skipped));
  // Clearing showing_ and sending "False" happen directly in this callback; only the listener's
  // notification is posted. By the time the listener hears of the close, showing_ is free and it
  // can start another video.
  callbacks.closed = [self = weak_from_this(),
                      closed = Posting("ad stand-in: video closed", std::move(notifications.closed))] {
    if (std::shared_ptr<AdStandin> standin = self.lock()) standin->showing_.Reset();
    HostMessages::Current().Send(std::string(kClockSwitchMessage), "False");
    if (closed) closed();
  };
  showing_ = StandinVideoPlayer::Open(AdStandinOptions::Current().video_seconds, std::move(callbacks));
  if (notifications.shown) PostToMainLoop("ad stand-in: video shown", std::move(notifications.shown));
  return true;
}

void AdStandin::DeliverDueLoads() {
  const double now = Time::UnscaledTime();
  std::vector<PendingLoad> due;
  std::vector<PendingLoad> waiting;
  // With load_seconds 2, a request made at 10.0 is due at 12.0 and goes out on the first frame
  // whose time, plus the tolerance, reaches that. Loads due in the same frame are posted in the
  // order they were requested.
  for (PendingLoad& load : pending_) (load.due <= now + kTimeTolerance ? due : waiting).push_back(std::move(load));
  pending_ = std::move(waiting);
  for (PendingLoad& load : due) PostToMainLoop(std::move(load.where), std::move(load.answer));
}

std::optional<AdStandin::LoadError> AdStandin::DrawLoadOutcome() {
  const AdStandinOptions& standin = AdStandinOptions::Current();
  if (!standin.available) return LoadError{kNoFillCode, kNoFillMessage};
  if (standin.fail_rate <= 0) return std::nullopt;
  RandomSource& source = random_ ? *random_ : own_random_;
  if (standin.fail_rate >= 1 || source.NextDouble() < standin.fail_rate) {
    return LoadError{kLoadFailedCode, standin.fail_message};
  }
  return std::nullopt;
}

// Refusals pass through here too, so an error takes as long to arrive as a video.
void AdStandin::Schedule(std::string where, std::function<void()> answer) {
  const double due = Time::UnscaledTime() + AdStandinOptions::Current().load_seconds;
  pending_.push_back({due, std::move(where), std::move(answer)});
}

}  // namespace platform
