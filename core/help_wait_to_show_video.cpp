/*
 * Shows the no-advert tip, then looks for a video once a second, first after one second.
 */
#include "core/help.h"

#include <utility>

#include "core/no_advert_tip.h"
#include "core/rewarded_video_source.h"

namespace game {

platform::Sequence Help::WaitToShowVideo(std::function<void()> callBack) {
  NoAdvertTip::Show();
  int seconds = 0;
  while (true) {
    co_await platform::Wait(1);
    ++seconds;
    // The callback also runs on time-out, so being called does not prove that a video is ready.
    if (RewardedVideoSource::Current().IsgetVideo(0) || seconds >= kWaitForVideoSeconds) {
      if (callBack) callBack();
      co_return;
    }
  }
}

}  // namespace game
