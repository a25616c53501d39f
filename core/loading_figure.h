#pragma once
// The loading screen's progress figure, one frame at a time: it climbs by a
// step towards the background load's progress in whole percent, and to 100
// once the load waits for its activation (progress 0.9).

#include <string>

namespace game {

// Figure steps: while avatars are being registered, normally, and when the
// game is entered directly.
inline constexpr float kLoadingStepWhileRegistering = 0.43f;
inline constexpr float kLoadingStep = 1;
inline constexpr float kLoadingStepEnteringGame = 10;

// 100 from progress 0.9 on, else the progress in whole percent (truncated).
int LoadingTarget(float progress);

// The step for this frame.
float LoadingStep(int loadingCount, bool isEnterGame);

// Two decimals and "%": "37.00%".
std::string LoadingFigureText(float nowProcess);

struct LoadingFrame {
  std::string text;  // what the progress text shows this frame
  bool reached_end;  // the figure is exactly 100: allow activation
};

// One frame: raises `nowProcess` by `step` when it is below the target,
// clamps it to 100 and formats it; at exactly 100 it reports the end and
// sets `nowProcess` back to 0.
LoadingFrame AdvanceLoadingFigure(float& nowProcess, float progress, float step);

}  // namespace game
