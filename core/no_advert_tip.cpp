/*
 * Stores the tip's show routine in the current GameContext, so installing, testing and showing
 * work on the same slot while that context stays current.
 */
#include "core/no_advert_tip.h"

#include <utility>

#include "core/game_context.h"

namespace game {

void NoAdvertTip::Install(std::function<void()> show) { GameContext::Current().noAdvertTip = std::move(show); }

bool NoAdvertTip::IsInstalled() { return GameContext::Current().noAdvertTip.IsConnected(); }

bool NoAdvertTip::Show() {
  auto& shower_seam = GameContext::Current().noAdvertTip;
  if (!shower_seam) return false;
  shower_seam();
  return true;
}

}  // namespace game
