/*
 * Registers its node as a survivor with the current runtime's scenes.
 */
#include "core/dont_destroy.h"

#include "platform/runtime/runtime.h"

namespace game {

void DontDestroy::Start() { platform::Runtime::Current().Scenes().MarkSurvivor(GetNode()); }

}  // namespace game
