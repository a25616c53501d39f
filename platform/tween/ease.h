#pragma once
// Easing curves: maps the linear progress of a tween (0 … 1) to the progress
// of its value. Every curve gives 0 at 0 and 1 at 1; Back and Elastic
// overshoot in between. Names match the names game data uses ("OutBack").

#include <optional>
#include <span>
#include <string_view>

namespace platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease a tween gets unless told otherwise; sequences default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Value of the curve at progress t in [0, 1].
float EaseAt(Ease ease, float t);

// Every ease, in declaration order.
std::span<const Ease> AllEases();

// "OutBack" for Ease::OutBack.
std::string_view EaseName(Ease ease);
// The ease of that exact name, if any.
std::optional<Ease> FindEase(std::string_view name);
// The ease of that exact name; throws ProgrammingError for an unknown name.
Ease EaseFromName(std::string_view name);

}  // namespace platform
