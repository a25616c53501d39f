#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LetterboxCase {
  const char* name;
  Vec2 window;
  float scale;
  Vec2 offset;
  Vec2 reference;  // a layout point …
  Vec2 expected;   // … and where it lands in the window
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, MapsBothWays) {
  const LetterboxCase& c = GetParam();
  const Letterbox fit = Letterbox::Fit(c.window);
  EXPECT_FLOAT_EQ(fit.scale, c.scale);
  EXPECT_FLOAT_EQ(fit.offset.x, c.offset.x);
  EXPECT_FLOAT_EQ(fit.offset.y, c.offset.y);
  const Vec2 window = fit.ToWindow(c.reference);
  EXPECT_NEAR(window.x, c.expected.x, 1e-3);
  EXPECT_NEAR(window.y, c.expected.y, 1e-3);
  const Vec2 back = fit.ToReference(window);
  EXPECT_NEAR(back.x, c.reference.x, 1e-3);
  EXPECT_NEAR(back.y, c.reference.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTest,
                         ::testing::Values(
                             // Same size: y turns over, nothing else.
                             LetterboxCase{"exact", {720, 1280}, 1, {0, 0}, {0, 0}, {0, 1280}},
                             LetterboxCase{"exact_top_right", {720, 1280}, 1, {0, 0}, {720, 1280}, {720, 0}},
                             // The default window: the same shape, smaller.
                             LetterboxCase{"portrait_small", {405, 720}, 0.5625f, {0, 0}, {360, 640}, {202.5f, 360}},
                             // Too wide: bars left and right.
                             LetterboxCase{"wide", {1280, 1024}, 0.8f, {352, 0}, {0, 1280}, {352, 0}},
                             LetterboxCase{"wide_centre", {1280, 1024}, 0.8f, {352, 0}, {360, 640}, {640, 512}},
                             // Too tall: bars above and below.
                             LetterboxCase{"tall", {360, 1280}, 0.5f, {0, 320}, {720, 0}, {360, 960}},
                             // Larger than the layout: it grows.
                             LetterboxCase{"large", {1440, 2560}, 2, {0, 0}, {100, 100}, {200, 2360}},
                             // Points in the bars map to layout points outside 0 … 720.
                             LetterboxCase{"in_the_bar", {1280, 1024}, 0.8f, {352, 0}, {-440, 640}, {0, 512}}),
                         [](const ::testing::TestParamInfo<LetterboxCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(LetterboxFit, ACollapsedWindowMapsWithoutDividingByZero) {
  const Letterbox fit = Letterbox::Fit({0, 0});
  const Vec2 back = fit.ToReference({0, 0});
  EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y));
}

}  // namespace
}  // namespace platform
