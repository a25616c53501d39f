#include "core/no_advert_tip.h"

#include <utility>

namespace game {
namespace {

std::function<void()>& InstalledShower() {
  static std::function<void()> show;
  return show;
}

}  // namespace

void NoAdvertTip::Install(std::function<void()> show) { InstalledShower() = std::move(show); }

void NoAdvertTip::Reset() { InstalledShower() = nullptr; }

bool NoAdvertTip::Show() {
  const std::function<void()>& show = InstalledShower();
  if (!show) return false;
  show();
  return true;
}

}  // namespace game
