#include "panels/tips_hooks.h"

#include <string>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace game {

void TipsHooks::LogVideoRequest(int rvID) {
  platform::Log::Info("AdManager.ShowVideo(" + std::to_string(rvID) + "): no video dispatcher connected");
}

TipsHooks& TipsHooks::Current() { return platform::Runtime::Current().Service<TipsHooks>(); }

}  // namespace game
