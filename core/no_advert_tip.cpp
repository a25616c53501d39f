#include "core/no_advert_tip.h"

#include <utility>

#include "platform/runtime/seam.h"

namespace game {
namespace {

platform::Seam<void()> shower_seam{"core.noAdvertTip"};

}  // namespace

void NoAdvertTip::Install(std::function<void()> show) { shower_seam = std::move(show); }

void NoAdvertTip::Reset() { shower_seam.Disconnect(); }

bool NoAdvertTip::IsInstalled() { return shower_seam.IsConnected(); }

bool NoAdvertTip::Show() {
  if (!shower_seam) return false;
  shower_seam();
  return true;
}

}  // namespace game
