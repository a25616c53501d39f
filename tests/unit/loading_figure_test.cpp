// The loading screen's figure, frame by frame.

#include "core/loading_figure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// One run of the figure: progress stays constant, now is the starting figure and step is what a
// frame may add. The length of shown also sets how many frames are run.
struct FigureCase {
  const char* what;
  float progress;
  float now;
  float step;
  std::vector<std::string> shown;  // one entry per frame
  float now_after;
};

class LoadingFigureFrames : public ::testing::TestWithParam<FigureCase> {};

TEST_P(LoadingFigureFrames, ClimbsTowardsTheLoadAndStopsThere) {
  const FigureCase& c = GetParam();
  float now = c.now;
  std::vector<std::string> shown;
  for (size_t frame = 0; frame < c.shown.size(); ++frame) {
    // Updates now through the reference, so each frame carries on from the one before.
    const LoadingFrame result = AdvanceLoadingFigure(now, c.progress, c.step);
    shown.push_back(result.text);
    EXPECT_EQ(result.reached_end, result.text == "100.00%") << c.what << ", frame " << frame;
  }
  EXPECT_EQ(shown, c.shown) << c.what;
  EXPECT_FLOAT_EQ(now, c.now_after) << c.what;
}

// Reaching 100 shows "100.00%" and sets the figure back to 0, so from 98 the texts run 99, 100, 1.
// A step is taken while the figure is below its target and may overshoot: 29.86 is below 30, so it
// moves to 30.29 and holds there.
INSTANTIATE_TEST_SUITE_P(
    Frames, LoadingFigureFrames,
    ::testing::Values(
        FigureCase{"progress 0.42 from 40", 0.42f, 40, 1, {"41.00%", "42.00%", "42.00%", "42.00%"}, 42},
        FigureCase{
            "held at 0.9 the figure runs on to 100 and starts over", 0.9f, 98, 1, {"99.00%", "100.00%", "1.00%"}, 1},
        FigureCase{"a step past 100 is clamped to exactly 100", 0.9f, 99.8f, 0.43f, {"100.00%"}, 0},
        FigureCase{
            "slow steps while avatars register", 0.3f, 29, 0.43f, {"29.43%", "29.86%", "30.29%", "30.29%"}, 30.29f},
        FigureCase{"no progress yet", 0, 0, 1, {"0.00%", "0.00%"}, 0},
        FigureCase{"entering the game directly", 0.95f, 85, 10, {"95.00%", "100.00%"}, 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Fractions are cut off, not rounded, so 0.899 gives 89. From 0.9 upwards the target jumps to 100.
TEST(LoadingFigure, TargetIsTheWholePercentUntilTheLoadWaitsForActivation) {
  EXPECT_EQ(LoadingTarget(0), 0);
  EXPECT_EQ(LoadingTarget(0.42f), 42);
  EXPECT_EQ(LoadingTarget(0.899f), 89);
  EXPECT_EQ(LoadingTarget(0.9f), 100);
  EXPECT_EQ(LoadingTarget(1), 100);
}

// A first argument of 1 gives 0.43 even when the second is true.
TEST(LoadingFigure, StepIsSlowWhileAvatarsRegisterFastWhenEnteringTheGame) {
  EXPECT_FLOAT_EQ(LoadingStep(0, false), 1);
  EXPECT_FLOAT_EQ(LoadingStep(0, true), 10);
  EXPECT_FLOAT_EQ(LoadingStep(1, true), 0.43f);
  EXPECT_EQ(LoadingFigureText(37), "37.00%");
  EXPECT_EQ(LoadingFigureText(29.43f), "29.43%");
}

}  // namespace
}  // namespace game
