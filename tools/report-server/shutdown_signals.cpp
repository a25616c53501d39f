/*
 * Puts SIGINT and SIGTERM in one set, which is first blocked and later waited on, since sigwait
 * needs its signals blocked beforehand.
 */
#include "tools/report-server/shutdown_signals.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <system_error>

namespace report_server {
namespace {

sigset_t ShutdownSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

void BlockShutdownSignals() {
  const sigset_t signals = ShutdownSignals();
  // pthread_sigmask returns its error number rather than setting errno, so the exception is built
  // from the return value.
  if (const int error = pthread_sigmask(SIG_BLOCK, &signals, nullptr); error != 0) {
    throw std::system_error(error, std::generic_category(), "pthread_sigmask");
  }
}

int WaitForShutdownSignal() {
  const sigset_t signals = ShutdownSignals();
  int received = 0;
  while (true) {
    const int error = sigwait(&signals, &received);
    if (error == 0) return received;
    if (error != EINTR) throw std::system_error(error, std::generic_category(), "sigwait");
  }
}

}  // namespace report_server
