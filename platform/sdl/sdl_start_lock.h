#pragma once
// SDL's start-up calls (subsystem starts, hints, the window and its
// renderer) must not run at the same time on two threads. The sound output
// opens on a thread of its own while the window opens, so both hold this
// lock while they start their part of SDL.
//
// The window's start of SDL's video goes first, with no other thread of the
// game running: it may fork a helper (D-Bus launching a session bus for the
// input method), and a child forked while another thread holds a lock of
// the memory allocator can hang (AddressSanitizer's allocator does not
// survive a fork). The program announces a window's video start before it
// makes the sound output, whose thread waits for it (a while at most)
// before it does anything; the window ends the announcement.

#include <chrono>
#include <mutex>

namespace platform {

std::mutex& SdlStartLock();

void AnnounceVideoStart();
// Ends one announced video start (nothing when none is announced).
void EndAnnouncedVideoStart();
// Returns when no video start is announced, or after `longest`.
void WaitForAnnouncedVideoStarts(std::chrono::milliseconds longest);

}  // namespace platform
