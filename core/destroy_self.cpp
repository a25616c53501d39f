/*
 * Schedules its node's destruction from Start, so the delay counts from there.
 */
#include "core/destroy_self.h"

#include "platform/runtime/node.h"

namespace game {

void DestroySelf::Start() { platform::Destroy(GetNode(), kDestroySelfSeconds); }

}  // namespace game
