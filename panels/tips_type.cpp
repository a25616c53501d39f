/*
 * Looks up a tip's language key by its enum value, so NoSpace, value 2, gives "Not enough place".
 */
#include "panels/tips_type.h"

namespace game {

std::string GetTipsString(TipsType type) {
  return std::string(platform::EnumName(kTipsTypeKeys, static_cast<long long>(type)));
}

}  // namespace game
