#pragma once
// Starts a stand-in server program as a child process for a test, on an
// ephemeral loopback port, and stops it again.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace tarnvale_test {

class StandinProcess {
 public:
  // Runs `program --port 0 --quiet args...` and waits until it prints the
  // line "... listening on http://HOST:PORT". Throws std::runtime_error when
  // it exits or stays silent instead.
  StandinProcess(const std::string& program, const std::vector<std::string>& args);
  ~StandinProcess();
  StandinProcess(const StandinProcess&) = delete;
  StandinProcess& operator=(const StandinProcess&) = delete;

  int Port() const { return port_; }

  // SIGTERM, then waits; the exit status, or -1 when a signal ended it or it
  // did not end within the timeout (it is then killed).
  int Terminate(std::chrono::milliseconds timeout = std::chrono::seconds(10));

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  int port_ = 0;
};

struct FinishedRun {
  int exitStatus;      // -1 when a signal ended it or it was killed for taking too long
  std::string output;  // standard output and standard error together
};

// Runs the program to its end (killed after the timeout).
FinishedRun RunToEnd(const std::string& program, const std::vector<std::string>& args,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace tarnvale_test
