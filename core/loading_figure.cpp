/*
 * Computes the loading figure frame by frame: progress gives a target, the game's state gives a
 * step, and the figure climbs until it reaches the target.
 */
#include "core/loading_figure.h"

#include <algorithm>
#include <cstdio>

namespace game {

int LoadingTarget(float progress) {
  if (progress >= 0.9f) return 100;
  // In float, as the load reports it: 0.42f * 100 is exactly 42.
  const float percent = progress * 100.0f;
  return static_cast<int>(percent);
}

float LoadingStep(int loadingCount, bool isEnterGame) {
  // Registration wins over direct entry: a count of 2 gives 0.43 even when isEnterGame is true.
  if (loadingCount > 0) return kLoadingStepWhileRegistering;
  return isEnterGame ? kLoadingStepEnteringGame : kLoadingStep;
}

std::string LoadingFigureText(float nowProcess) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(nowProcess));
  return text;
}

LoadingFrame AdvanceLoadingFigure(float& nowProcess, float progress, float step) {
  // The figure may pass its target by less than a step: at target 50, 49.5 plus 1 gives 50.5 and
  // waits there.
  if (nowProcess < static_cast<float>(LoadingTarget(progress))) nowProcess += step;
  nowProcess = std::min(nowProcess, 100.0f);
  // The exact comparison works because of the clamp: 95 plus 10 becomes 100, not 105. The text is
  // made before the reset below, so it still reads "100.00%".
  LoadingFrame frame{LoadingFigureText(nowProcess), nowProcess == 100.0f};
  if (frame.reached_end) nowProcess = 0;
  return frame;
}

}  // namespace game
