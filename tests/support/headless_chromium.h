#pragma once
// Debian's Chromium without a window, driven over the DevTools protocol on
// a pair of pipes (--remote-debugging-pipe: commands in on fd 3, answers
// out on fd 4, each message JSON ended by a NUL byte). Its profile, home and
// caches live in a temporary directory of its own; it reaches nothing but
// the pages it is sent to. Under root it runs without its sandbox, which
// Chromium refuses to start as root otherwise.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/temporary_directory.h"

namespace report_server {

class HeadlessChromium {
 public:
  explicit HeadlessChromium(int width, int height) {
    int commands[2];
    int answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    // Above the numbers the child's ends are moved to, so no move
    // overwrites an end still to be moved.
    for (int* end : {&commands[0], &commands[1], &answers[0], &answers[1]}) {
      const int moved = ::fcntl(*end, F_DUPFD_CLOEXEC, 10);
      ::close(*end);
      *end = moved;
    }
    to_browser_ = commands[1];
    from_browser_ = answers[0];
    std::vector<std::string> words = {Program().string(),
                                      "--headless",
                                      "--remote-debugging-pipe",
                                      "--user-data-dir=" + (home_.Path() / "profile").string(),
                                      "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                                      "--disable-gpu",
                                      "--disable-dev-shm-usage",
                                      "--no-first-run",
                                      "--no-default-browser-check",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync",
                                      "--disable-extensions",
                                      "--hide-scrollbars",
                                      "--mute-audio"};
    if (::geteuid() == 0) words.push_back("--no-sandbox");
    words.push_back("about:blank");
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::vector<std::string> environment = {
        "HOME=" + home_.Path().string(), "XDG_CONFIG_HOME=" + (home_.Path() / "config").string(),
        "XDG_CACHE_HOME=" + (home_.Path() / "cache").string(), "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], 3);
    posix_spawn_file_actions_adddup2(&actions, answers[1], 4);
    // Its many log lines stay out of the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (home_.Path() / "chromium.log").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(commands[0]);
    ::close(answers[1]);
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);
  }

  ~HeadlessChromium() {
    try {
      Call("Browser.close", nlohmann::json::object());
    } catch (const std::exception&) {
      // It is killed below either way.
    }
    ::close(to_browser_);
    ::close(from_browser_);
    for (int waited = 0; waited < 50; ++waited) {
      if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  HeadlessChromium(const HeadlessChromium&) = delete;
  HeadlessChromium& operator=(const HeadlessChromium&) = delete;

  // The chromium on PATH, or the program CHROMIUM names.
  static std::filesystem::path Program() {
    if (const char* named = std::getenv("CHROMIUM"); named != nullptr && *named != '\0') return named;
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
      const auto candidate = std::filesystem::path(folder) / "chromium";
      if (std::filesystem::exists(candidate)) return candidate;
    }
    throw std::runtime_error("no chromium on PATH (tools/install-deps.sh installs it)");
  }

  // Sends one command (to the page of session, or the browser) and returns
  // its result; events that arrive meanwhile are dropped.
  nlohmann::json Call(const std::string& method, nlohmann::json params, const std::string& session = "",
                      std::chrono::seconds timeout = std::chrono::seconds(30)) {
    const int id = ++last_id_;
    nlohmann::json message = {{"id", id}, {"method", method}, {"params", std::move(params)}};
    if (!session.empty()) message["sessionId"] = session;
    const std::string text = message.dump() + '\0';
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t wrote = ::write(to_browser_, text.data() + sent, text.size() - sent);
      if (wrote <= 0) throw std::runtime_error("chromium stopped reading (" + method + ")");
      sent += static_cast<std::size_t>(wrote);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
      const nlohmann::json answer = NextMessage(deadline, method);
      if (!answer.contains("id") || answer["id"] != id) continue;
      if (answer.contains("error")) throw std::runtime_error(method + ": " + answer["error"].dump());
      return answer.value("result", nlohmann::json::object());
    }
  }

  // A new tab; returns the session that addresses it.
  std::string OpenPage() {
    const auto target = Call("Target.createTarget", {{"url", "about:blank"}});
    const auto attached = Call("Target.attachToTarget", {{"targetId", target.at("targetId")}, {"flatten", true}});
    return attached.at("sessionId").get<std::string>();
  }

  // The value of a script expression evaluated in the page (promises awaited).
  nlohmann::json Evaluate(const std::string& session, const std::string& expression) {
    const auto result = Call("Runtime.evaluate",
                             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}}, session);
    if (result.contains("exceptionDetails")) throw std::runtime_error("script failed: " + result.dump());
    return result.at("result").value("value", nlohmann::json());
  }

 private:
  nlohmann::json NextMessage(std::chrono::steady_clock::time_point deadline, const std::string& waiting_for) {
    while (true) {
      if (const auto end = received_.find('\0'); end != std::string::npos) {
        const std::string text = received_.substr(0, end);
        received_.erase(0, end + 1);
        return nlohmann::json::parse(text);
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd waiting = {from_browser_, POLLIN, 0};
      if (left.count() <= 0 || ::poll(&waiting, 1, static_cast<int>(left.count())) <= 0) {
        throw std::runtime_error("chromium did not answer " + waiting_for);
      }
      char buffer[65536];
      const ssize_t got = ::read(from_browser_, buffer, sizeof buffer);
      if (got <= 0) throw std::runtime_error("chromium closed its pipe (" + waiting_for + ")");
      received_.append(buffer, static_cast<std::size_t>(got));
    }
  }

  TemporaryDirectory home_;
  pid_t pid_ = -1;
  int to_browser_ = -1;
  int from_browser_ = -1;
  int last_id_ = 0;
  std::string received_;
};

}  // namespace report_server
