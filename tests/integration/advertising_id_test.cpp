// The advertising-id stand-in answers later, on the main loop, with an id
// kept on the device.

#include "platform/native/advertising_id.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/native/persistent_id.h"
#include "platform/runtime/app_paths.h"
#include "platform/runtime/runtime.h"
#include "support/release_watch.h"
#include "support/temp_home.h"

namespace platform {
namespace {

// One answer as the callback received it, with the thread the callback ran on, so that a test can
// compare it with the thread that runs the frames.
struct Answer {
  std::string id;
  bool tracking_enabled = false;
  std::string error;
  std::thread::id thread;
};

// Asks once, then runs frames until the callback has fired or five seconds of wall time are over.
// The result is empty both when the request is not accepted and when no answer comes in time.
std::optional<Answer> AskAndWait(Runtime& runtime, int& frames_before_answer) {
  std::optional<Answer> answer;
  const bool accepted = RequestAdvertisingId([&](const std::string& id, bool tracking, const std::string& error) {
    answer = Answer{id, tracking, error, std::this_thread::get_id()};
  });
  if (!accepted) return std::nullopt;
  EXPECT_FALSE(answer) << "answered within the request";
  frames_before_answer = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!answer && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    runtime.RunFrame(1.0 / 1000);
    // The frame that brings the answer is not counted, so a count above zero means that a whole
    // frame went by with the answer still due.
    if (!answer) ++frames_before_answer;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (answer) {
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The clock starts only after the request was made, so the measured wait can fall a little
    // short of the real delay; a tenth is allowed for that.
    EXPECT_GE(waited, kAdvertisingIdAnswerSeconds * 0.9);
  }
  return answer;
}

TEST(AdvertisingIdTest, AnsweredOnTheMainLoopAfterADelayWithAKeptId) {
  game::TempHome home;
  Runtime runtime;
  int frames = 0;
  const std::optional<Answer> first = AskAndWait(runtime, frames);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->thread, std::this_thread::get_id());
  EXPECT_GT(frames, 0);
  EXPECT_TRUE(IsRandomId(first->id)) << first->id;
  EXPECT_TRUE(first->tracking_enabled);
  EXPECT_EQ(first->error, "");

  // Asked again in the same home directory, the id must be the one given before, not a newly drawn
  // one.
  const std::optional<Answer> second = AskAndWait(runtime, frames);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->id, first->id);
}

TEST(AdvertisingIdTest, AnUnusableDirectoryGivesAnErrorAnswer) {
  game::TempHome home;
  // A plain file where the directory should be.
  const std::filesystem::path blocked = home.Path() / "blocked";
  { std::ofstream(blocked) << "x"; }
  SetPrivateDataDirectory(blocked);
  Runtime runtime;
  int frames = 0;
  const std::optional<Answer> answer = AskAndWait(runtime, frames);
  // Restored before the assertions, because a failing ASSERT_TRUE leaves the test at once and
  // would skip it.
  SetPrivateDataDirectory(home.Path());
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->id, "");
  EXPECT_NE(answer->error, "");
}

TEST(AdvertisingIdTest, AnAnswerForARuntimeThatEndedIsDropped) {
  game::TempHome home;
  bool answered = false;
  testsupport::ReleaseWatch answer;
  {
    Runtime runtime;
    ASSERT_TRUE(RequestAdvertisingId(
        [&answered, token = answer.Token()](const std::string&, bool, const std::string&) { answered = true; }));
  }
  // The host lets go of the answer once it is due and its runtime is gone.
  ASSERT_TRUE(answer.WaitReleased()) << "the answer is still held";
  // A new runtime runs a frame to show that the old answer was not left queued for whichever
  // runtime comes next.
  Runtime later;
  later.RunFrame(1.0 / 60);
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace platform
