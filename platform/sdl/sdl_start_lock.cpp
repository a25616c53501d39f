/*
 * Holds one process-wide lock for SDL's start-up calls and a counter of announced video starts,
 * which waiting threads watch until it falls to zero or their time runs out.
 */
#include "platform/sdl/sdl_start_lock.h"

#include <condition_variable>

namespace platform {
namespace {

struct Announced {
  std::mutex mutex;
  std::condition_variable ended;
  int count = 0;
};

Announced& AnnouncedStarts() {
  static Announced announced;
  return announced;
}

}  // namespace

std::mutex& SdlStartLock() {
  static std::mutex lock;
  return lock;
}

void AnnounceVideoStart() {
  Announced& announced = AnnouncedStarts();
  const std::lock_guard<std::mutex> lock(announced.mutex);
  ++announced.count;
}

void EndAnnouncedVideoStart() {
  Announced& announced = AnnouncedStarts();
  {
    const std::lock_guard<std::mutex> lock(announced.mutex);
    if (announced.count == 0) return;
    --announced.count;
  }
  // Wakes all waiters after the mutex is released, so they can take it at once.
  announced.ended.notify_all();
}

void WaitForAnnouncedVideoStarts(std::chrono::milliseconds longest) {
  Announced& announced = AnnouncedStarts();
  std::unique_lock<std::mutex> lock(announced.mutex);
  announced.ended.wait_for(lock, longest, [&] { return announced.count == 0; });
}

}  // namespace platform
