/*
 * Checks the easing curves and their names. The curves are tested in three ways: all of them at
 * both ends, many against a table of values in between, and a few by sampling them finely to see
 * how far they leave the range from 0 to 1. Names are then converted back to eases, including
 * names that match nothing. Nothing here needs a runtime or frames, since EaseAt depends only on
 * the ease and the time passed in.
 */
#include "platform/tween/ease.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Stops the test when the list has another size, so the loop cannot pass on an empty list.
  // Adding an ease means changing this number.
  ASSERT_EQ(AllEases().size(), 31u);
  for (Ease ease : AllEases()) {
    EXPECT_NEAR(EaseAt(ease, 0), 0, 1e-6) << EaseName(ease);
    EXPECT_NEAR(EaseAt(ease, 1), 1, 1e-6) << EaseName(ease);
  }
}

TEST(TweenEase, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // In and Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375. InOut forms
  // squeeze both into halves: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InSine, 0.5f, 0.2928932f},    {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseAt(c.ease, c.t), c.expected, 1e-5) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(TweenEase, OvershootingEasesPassTheirEndAndTheOthersStayInside) {
  auto extremes = [](Ease ease) {
    // Starting from 0 and 1 means the result can only widen, so a curve that stays inside returns
    // exactly this range.
    std::pair<float, float> range{0, 1};
    for (int i = 0; i <= 1000; ++i) {
      const float value = EaseAt(ease, i / 1000.0f);
      range.first = std::min(range.first, value);
      range.second = std::max(range.second, value);
    }
    return range;
  };
  EXPECT_NEAR(extremes(Ease::OutBack).second, 1.1f, 1e-3);  // the classic 10 % overshoot
  EXPECT_NEAR(extremes(Ease::InBack).first, -0.1f, 1e-3);
  EXPECT_GT(extremes(Ease::OutElastic).second, 1.3f);
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutBounce, Ease::InOutSine}) {
    const auto [low, high] = extremes(ease);
    EXPECT_GE(low, -1e-6) << EaseName(ease);
    EXPECT_LE(high, 1 + 1e-6) << EaseName(ease);
  }
}

TEST(TweenEase, NamesRoundTripAndUnknownNamesFail) {
  for (Ease ease : AllEases()) EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  EXPECT_EQ(EaseFromName("InQuad"), Ease::InQuad);
  // Lookup is case-sensitive. FindEase reports a miss as an empty optional, while EaseFromName
  // throws.
  EXPECT_FALSE(FindEase("inquad").has_value());
  EXPECT_FALSE(FindEase("").has_value());
  EXPECT_THROW(EaseFromName("OutBackk"), ProgrammingError);
}

}  // namespace
}  // namespace platform
