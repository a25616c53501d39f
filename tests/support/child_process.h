#pragma once
// Starts a program as a child process with its standard output (and, for
// short runs, its standard error) on pipes, for tests of a real binary.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace report_server {

class ChildProcess {
 public:
  // capture_stderr false leaves standard error on the test's own.
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments, bool capture_stderr) {
    OpenPipe(out_);
    if (capture_stderr) OpenPipe(err_);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out_[1], STDOUT_FILENO);
    if (capture_stderr) posix_spawn_file_actions_adddup2(&actions, err_[1], STDERR_FILENO);
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int error = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    CloseEnd(out_[1]);
    CloseEnd(err_[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program.string());
  }

  ~ChildProcess() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    CloseEnd(out_[0]);
    CloseEnd(err_[0]);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of standard output without its newline; nothing when the
  // output ends or no full line comes within the timeout.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      if (const auto newline = out_text_.find('\n'); newline != std::string::npos) {
        std::string line = out_text_.substr(0, newline);
        out_text_.erase(0, newline + 1);
        return line;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !ReadSome(out_[0], out_text_, static_cast<int>(left.count()))) {
        return std::nullopt;
      }
    }
  }

  void Signal(int signal_number) { kill(pid_, signal_number); }

  // Reads the captured output to its end, then waits for the exit.
  // Returns the exit status, or 128 + the signal that ended the child.
  int Wait() {
    while (out_[0] >= 0 || err_[0] >= 0) {
      // Both at once, so a child blocked on a full error pipe cannot stall us.
      pollfd waiting[2] = {{out_[0], POLLIN, 0}, {err_[0], POLLIN, 0}};
      if (poll(waiting, 2, -1) < 0) break;
      if (waiting[0].revents != 0) ReadSome(out_[0], out_text_, 0);
      if (waiting[1].revents != 0) ReadSome(err_[0], err_text_, 0);
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return *status_;
  }

  const std::string& Output() const { return out_text_; }
  const std::string& Errors() const { return err_text_; }

 private:
  static void OpenPipe(std::array<int, 2>& ends) {
    int fds[2];
    // Close-on-exec, so the child holds no copy of the ends it does not use.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    ends = {fds[0], fds[1]};
  }
  static void CloseEnd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  // Appends what arrives within timeout_ms (-1: no limit); false at the end.
  static bool ReadSome(int& fd, std::string& text, int timeout_ms) {
    if (fd < 0) return false;
    pollfd waiting = {fd, POLLIN, 0};
    if (poll(&waiting, 1, timeout_ms) <= 0) return false;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
      CloseEnd(fd);
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  std::array<int, 2> out_ = {-1, -1};
  std::array<int, 2> err_ = {-1, -1};
  std::string out_text_;
  std::string err_text_;
  std::optional<int> status_;
};

}  // namespace report_server
