#pragma once
// The floating "no advert" tip as the core's routines show it, without
// knowing the tips manager: the tips code installs the routine that shows it.

#include <functional>

namespace game {

class NoAdvertTip {
 public:
  static void Install(std::function<void()> show);
  static bool IsInstalled();
  // Shows the tip when a shower is installed; false when there is none.
  static bool Show();
};

}  // namespace game
