#pragma once
// The desktop stand-in for the advertising SDK's loader, one per runtime.
//
// Its options are AdStandinOptions::Current() (ad_standin_options.h). Loads
// answer after load_seconds of unscaled time, with the outcome drawn when the
// load is asked for: an error when videos are switched off (available false:
// kNoFillCode) or, at the rate fail_rate, kLoadFailedCode with fail_message;
// otherwise a loaded video, then "cached".
// Showing a video covers the window with a placeholder (standin_video_player.h)
// counting down video_seconds. The notifications follow a real
// SDK's order:
//   rewarded:    shown; complete and reward verified when the countdown ends;
//                closed when it is closed or skipped;
//   full-screen: shown; complete when the countdown ends; skipped if skipped;
//                closed.
// Like the host layer on a phone, it sends the clock switch "True" as the
// video appears and "False" as it goes (host_messages.h). Only one video
// shows at a time; asking for another meanwhile is refused with a warning.
// Everything reaches the game through the main-loop queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/ad_sdk.h"
#include "platform/native/ad_standin_options.h"
#include "platform/native/standin_video_player.h"
#include "platform/runtime/object.h"
#include "platform/runtime/random.h"

namespace platform {

class AdStandin final : public AdNative, public std::enable_shared_from_this<AdStandin> {
 public:
  static constexpr int kNoFillCode = 20001;
  static constexpr int kLoadFailedCode = 40000;
  static constexpr const char* kNoFillMessage = "no ad to fill the slot";
  static constexpr int kRewardAmount = 1;
  static constexpr const char* kRewardName = "reward";

  // The current runtime's stand-in, made on first use.
  static std::shared_ptr<AdStandin> Current();

  AdStandin();

  void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener) override;
  void LoadFullScreenVideoAd(const AdSlot& slot, std::shared_ptr<IFullScreenVideoAdListener> listener) override;

  // Failure draws come from `source` instead of the stand-in's own generator
  // (null: back to its own). The source must outlive its use.
  void UseRandomSource(RandomSource* source) { random_ = source; }
  // The placeholder on screen, or null.
  StandinVideoPlayer* ShowingVideo() const { return showing_.Get(); }
  // Load requests not answered yet.
  size_t PendingLoads() const { return pending_.size(); }

  // What a shown video tells its listener (each posted to the main loop).
  struct PlayNotifications {
    std::function<void()> shown, finished, skipped, closed;
  };
  // Puts the placeholder up; false when a video is already showing.
  bool Play(PlayNotifications notifications);

  // Hands due load answers to the main loop; the runtime calls it every frame.
  void DeliverDueLoads();

 private:
  struct LoadError {
    int code;
    std::string message;
  };
  struct PendingLoad {
    double due;
    std::string where;
    std::function<void()> answer;
  };

  std::optional<LoadError> DrawLoadOutcome();
  void Schedule(std::string where, std::function<void()> answer);

  EngineRandomSource own_random_;
  RandomSource* random_ = nullptr;
  std::vector<PendingLoad> pending_;
  Ref<StandinVideoPlayer> showing_;
};

}  // namespace platform
