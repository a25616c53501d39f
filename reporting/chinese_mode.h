#pragma once
// Whether the game runs in Chinese mode, which the native analytics events
// depend on. The flag is the panel manager's `isChinese` (it selects the text
// column and is set when the manager starts); before a panel manager exists
// the game counts as Chinese, the manager's starting value.

namespace game {

bool IsChineseMode();
// Sets the panel manager's flag, making the manager if there is none yet.
void SetChineseMode(bool chinese);

}  // namespace game
