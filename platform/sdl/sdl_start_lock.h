#pragma once
// SDL's start-up calls (subsystem starts, hints, the window and its
// renderer) must not run at the same time on two threads. The sound output
// opens on a thread of its own while the window opens, so both hold this
// lock while they start their part of SDL.

#include <mutex>

namespace platform {

std::mutex& SdlStartLock();

}  // namespace platform
