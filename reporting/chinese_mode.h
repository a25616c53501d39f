#pragma once
// Whether the game runs in Chinese mode, which the native analytics events
// depend on. The panel manager owns this choice (it selects the text column
// and turns Chinese on when it starts); until it takes the flag over, the
// game is always in Chinese mode.

namespace game {

bool IsChineseMode();
void SetChineseMode(bool chinese);

}  // namespace game
