#pragma once
// SIGINT and SIGTERM as a request to stop, received by waiting rather than
// by a handler, so the stop can run ordinary code.

namespace report_server {

// Blocks both signals for the calling thread and every thread it starts
// afterwards. Call before any thread exists.
void BlockShutdownSignals();

// Waits until SIGINT or SIGTERM arrives for the process; returns its number.
int WaitForShutdownSignal();

}  // namespace report_server
