/*
 * Writes log lines to standard error while a global switch is on. The three levels share one
 * writer, and a second flag, set by ForceOn and not cleared here, overrides later requests to
 * switch off.
 */
#include "platform/runtime/log.h"

#include <atomic>
#include <cstdio>

namespace platform {
namespace {

// Starts on, so lines logged before the first SetEnabled call appear.
std::atomic<bool> log_enabled{true};
std::atomic<bool> log_forced_on{false};

void Write(const char* level, std::string_view text) {
  // Relaxed order is enough because the flag guards no other data.
  if (!log_enabled.load(std::memory_order_relaxed)) return;
  std::fprintf(stderr, "[%s] %.*s\n", level, static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log::Info(std::string_view text) { Write("info", text); }
void Log::Warning(std::string_view text) { Write("warning", text); }
void Log::Error(std::string_view text) { Write("error", text); }
void Log::SetEnabled(bool enabled) {
  log_enabled.store(enabled || log_forced_on.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
void Log::ForceOn() {
  log_forced_on.store(true, std::memory_order_relaxed);
  log_enabled.store(true, std::memory_order_relaxed);
}
bool Log::Enabled() { return log_enabled.load(std::memory_order_relaxed); }

}  // namespace platform
