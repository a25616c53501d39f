#include "panels/tips_type.h"

namespace game {

std::string GetTipsString(TipsType type) {
  switch (type) {
    case TipsType::NoCoins:
      return "Not enough coin";
    case TipsType::NoDiamond:
      return "Not enough diamond";
    case TipsType::NoSpace:
      return "Not enough place";
    case TipsType::NotLoadAD:
      return "NoAd";
    case TipsType::CheckNetwork:
      return "CheckNetwork";
  }
  return "";
}

}  // namespace game
