#include "mainscreen/twinkle_controller.h"

#include "platform/runtime/node.h"

#include <algorithm>

#include "platform/runtime/failure.h"

namespace game {

void TwinkleController::Awake() { twinkleImage = GetComponent<platform::Image>(); }

void TwinkleController::OnEnable() {
  if (twinkleSpeed <= 0) throw platform::ProgrammingError("TwinkleController needs a twinkleSpeed above 0");
  // Sequences stop when the element hides, so each showing starts afresh.
  StartSequence("Blink", Blink());
}

platform::Sequence TwinkleController::Blink() {
  // Counted in tenths so the bounds are met exactly.
  constexpr int kLevels = 10;
  int level = kLevels;
  int direction = -1;
  const auto show = [this](int tenths) {
    if (platform::Image* image = twinkleImage.Get()) image->color = {1, 1, 1, static_cast<float>(tenths) / kLevels};
  };
  show(level);
  while (true) {
    co_await platform::Wait(kStep / twinkleSpeed);
    level += direction;
    if (level <= 0 || level >= kLevels) {
      level = std::clamp(level, 0, kLevels);
      direction = -direction;
    }
    show(level);
  }
}

}  // namespace game
