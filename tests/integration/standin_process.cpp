/*
 * Runs other programs as child processes for the tests, with their output caught on a pipe. A
 * server is started, read until it prints the address it listens on, and later stopped with
 * SIGTERM; a short program is run to its end and handed back as exit code and output. Both go
 * through the same spawning, reading and waiting helpers, which work against a deadline so that a
 * hanging child cannot hang the test.
 */
#include "standin_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tarnvale_test {
namespace {

using Clock = std::chrono::steady_clock;

// Starts the program with standard output (and standard error when asked)
// on a pipe; returns the read end.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, bool withErrors, int& readEnd) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these out in the order added: the write end must be copied onto its standard
  // streams before the original is closed.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  if (withErrors) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  pid_t pid = -1;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end too, reading would never reach end of file, even after the
  // child had exited.
  close(pipeEnds[1]);
  if (failed != 0) {
    close(pipeEnds[0]);
    throw std::runtime_error("cannot start " + program + ": " + std::strerror(failed));
  }
  readEnd = pipeEnds[0];
  return pid;
}

// Reads what is there until the deadline; false at end of file.
bool ReadSome(int fd, std::string& into, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return true;
  pollfd waiting{fd, POLLIN, 0};
  // A timeout also returns true, so callers check the deadline themselves; a child that hung up
  // wakes the poll and the read then reports the end.
  if (poll(&waiting, 1, static_cast<int>(left)) <= 0) return true;
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got <= 0) return false;
  into.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// Gives the exit code, or -1 if a signal ended the child or it had to be killed at the deadline.
// The child is checked before the clock, so one that has already exited keeps its code even when
// the deadline is past.
int WaitFor(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

StandinProcess::StandinProcess(const std::string& program, const std::vector<std::string>& args) {
  std::vector<std::string> all = {"--port", "0", "--quiet"};
  all.insert(all.end(), args.begin(), args.end());
  pid_ = Spawn(program, all, false, output_);

  const auto deadline = Clock::now() + std::chrono::seconds(10);
  std::string printed;
  while (Clock::now() < deadline) {
    const bool open = ReadSome(output_, printed, deadline);
    const auto marker = printed.find("listening on http://");
    const auto lineEnd = printed.find('\n', marker);
    if (marker != std::string::npos && lineEnd != std::string::npos) {
      const auto colon = printed.rfind(':', lineEnd);
      port_ = std::stoi(printed.substr(colon + 1, lineEnd - colon - 1));
      return;
    }
    if (!open) break;
  }
  // No destructor runs for an object whose constructor throws, so the child and the pipe are
  // cleaned up here.
  Terminate(std::chrono::seconds(2));
  throw std::runtime_error(program + " did not start listening; it printed: " + printed);
}

StandinProcess::~StandinProcess() {
  if (pid_ > 0) Terminate();
}

int StandinProcess::Terminate(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  const int status = WaitFor(pid_, Clock::now() + timeout);
  // Marks the child as gone, so a second call or the destructor never signals a process id that
  // the system may have reused.
  pid_ = -1;
  if (output_ >= 0) close(output_);
  output_ = -1;
  return status;
}

FinishedRun RunToEnd(const std::string& program, const std::vector<std::string>& args,
                     std::chrono::milliseconds timeout) {
  int output = -1;
  const pid_t pid = Spawn(program, args, true, output);
  const auto deadline = Clock::now() + timeout;
  std::string printed;
  while (Clock::now() < deadline && ReadSome(output, printed, deadline)) {
  }
  close(output);
  return {WaitFor(pid, deadline), printed};
}

}  // namespace tarnvale_test
