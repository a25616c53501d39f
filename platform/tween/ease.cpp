/*
 * Computes easing curves and translates between eases and their names. EaseAt picks the formula by
 * a switch, using helpers where several curves share a shape or the formula is long. The name
 * table kNames serves both lookup directions and also supplies the list AllEases returns. Nothing
 * here holds changing state, so calls can come in any order.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;
// The usual overshoot of the Back curves (about 10 % past the end).
constexpr float kBackOvershoot = 1.70158f;
// The in-out form squeezes each half into half the time, and its larger factor (about 2.595) gives
// a dip of about 0.1 at t = 0.25.
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
// Period of the Elastic curves, in units of the tween's length; their
// amplitude is the full change (the classic Penner form).
constexpr float kElasticPeriod = 0.3f;
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

struct Named {
  Ease ease;
  std::string_view name;
};

// Keep this in the enum's order, since AllEases promises that order and takes it from here. A new
// ease needs a row, a larger array size and a case in EaseAt; too few rows would still compile,
// leaving blank names paired with Linear.
constexpr std::array<Named, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

// Built at compile time, so the span AllEases hands out stays valid for the whole run.
constexpr std::array<Ease, kNames.size()> kAll = [] {
  std::array<Ease, kNames.size()> all{};
  for (size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].ease;
  return all;
}();

float Power(float t, int n) {
  float result = 1;
  for (int i = 0; i < n; ++i) result *= t;
  return result;
}

// In, out and in-out forms of t^n.
float InPower(float t, int n) { return Power(t, n); }
// The in curve turned half a turn about the middle: for n = 2, t = 0.25 gives 1 - 0.5625 = 0.4375.
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) { return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2; }

// Four parabolas of equal steepness, each shifted so that t is measured from its lowest point. k
// is d squared, so the first reaches 1 at t = 1/d; the others start and end at 1 and dip to 0.75,
// 0.9375 and 0.984375. Changing k or d alone would make the curve jump between pieces.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// A quarter period of phase shift puts the wave's zero on the end point.
float ElasticShift(float period) { return period / 4; }

float InElastic(float t) {
  // The formula leaves about -0.0005 at t = 0, so the ends are returned as they are.
  if (t == 0 || t == 1) return t;
  const float s = ElasticShift(kElasticPeriod);
  return -(std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / kElasticPeriod));
}

float OutElastic(float t) {
  if (t == 0 || t == 1) return t;
  const float s = ElasticShift(kElasticPeriod);
  return std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1;
}

// u runs from -1 to 1. The swing grows up to the middle and dies away after it; at u = 0 the wave
// is -1, so both halves meet at 0.5.
float InOutElastic(float t) {
  if (t == 0 || t == 1) return t;
  const float s = ElasticShift(kInOutElasticPeriod);
  const float u = 2 * t - 1;
  const float wave = std::sin((u - s) * kTwoPi / kInOutElasticPeriod);
  if (u < 0) return -0.5f * std::exp2(10 * u) * wave;
  return 0.5f * std::exp2(-10 * u) * wave + 1;
}

}  // namespace

// t is not clamped here. Outside 0 to 1 the circular curves can take the root of a negative number
// and give NaN, so callers must keep to the range.
float EaseAt(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // The exponential curves never reach their ends by formula, so the ends are exact.
    case Ease::InExpo: return t == 0 ? 0 : std::exp2(10 * (t - 1));
    case Ease::OutExpo: return t == 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      // t = 0.25 gives 1/64 and t = 0.75 gives 63/64; both halves reach 0.5 in the middle.
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    // Negative until t is about 0.63: at t = 0.5 it gives about -0.088.
    case Ease::InBack: return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      // u runs from -1 to 0, which mirrors InBack: t = 0.5 gives about 1.088.
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InOutBack: {
      const float s = kInOutBackOvershoot;
      if (t < 0.5f) return (2 * t) * (2 * t) * ((s + 1) * 2 * t - s) / 2;
      const float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    // The other bounces reuse OutBounce: reversed in time and value here, and at half size on
    // either side of the middle for InOutBounce.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached when the value is none of the enumerators, for instance after a cast from an integer.
  throw ProgrammingError("unknown ease value " + std::to_string(static_cast<int>(ease)));
}

std::span<const Ease> AllEases() { return kAll; }

std::string_view EaseName(Ease ease) {
  for (const Named& named : kNames) {
    if (named.ease == ease) return named.name;
  }
  throw ProgrammingError("unknown ease value " + std::to_string(static_cast<int>(ease)));
}

std::optional<Ease> FindEase(std::string_view name) {
  for (const Named& named : kNames) {
    // The match is exact, so "outback" does not find OutBack.
    if (named.name == name) return named.ease;
  }
  return std::nullopt;
}

Ease EaseFromName(std::string_view name) {
  if (std::optional<Ease> ease = FindEase(name)) return *ease;
  throw ProgrammingError("unknown ease \"" + std::string(name) + "\"");
}

}  // namespace platform
