#include "platform/sdl/sdl_start_lock.h"

namespace platform {

std::mutex& SdlStartLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace platform
