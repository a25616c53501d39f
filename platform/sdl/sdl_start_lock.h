#pragma once
// SDL's start-up calls (subsystem starts, hints, the window and its
// renderer) must not run at the same time on two threads. The sound output
// opens on a thread of its own while the window opens, so both hold this
// lock while they start their part of SDL.
//
// The sound output goes first: its start is announced before its thread
// runs, and the window waits (a moment at most) for announced starts before
// it starts SDL's video. A failed sound start then stops SDL's audio, which
// takes up to a tenth of a second with ALSA, while the window opens, instead
// of after it, when the game may be about to quit.

#include <chrono>
#include <mutex>

namespace platform {

std::mutex& SdlStartLock();

void AnnounceSdlStart();
// Ends one announced start (nothing when none is announced).
void EndAnnouncedSdlStart();
void WaitForAnnouncedSdlStarts(std::chrono::milliseconds longest);

}  // namespace platform
