#include "platform/sdl/sdl_start_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(VideoStartGate, NothingAnnouncedLetsTheSoundOutputGoAtOnce) {
  // Far longer than the test may take: a wait that returns did not wait it out.
  WaitForAnnouncedVideoStarts(milliseconds(60'000));
}

// The sound output's thread does nothing while the window starts SDL's
// video (it may fork); it goes on as soon as that start ends.
TEST(VideoStartGate, TheSoundOutputWaitsForTheAnnouncedVideoStart) {
  AnnounceVideoStart();
  std::atomic<bool> went_on{false};
  std::thread sound([&] {
    WaitForAnnouncedVideoStarts(milliseconds(60'000));
    went_on = true;
  });
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_FALSE(went_on) << "went on while the video start was announced";
  EndAnnouncedVideoStart();
  sound.join();
  EXPECT_TRUE(went_on);
}

TEST(VideoStartGate, AVideoStartThatNeverEndsHoldsTheSoundOutputOnlyAWhile) {
  AnnounceVideoStart();
  WaitForAnnouncedVideoStarts(milliseconds(20));
  EndAnnouncedVideoStart();
  EndAnnouncedVideoStart();  // one more than announced: nothing
  WaitForAnnouncedVideoStarts(milliseconds(60'000));
}

}  // namespace
}  // namespace platform
