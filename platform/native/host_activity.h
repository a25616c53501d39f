#pragma once
// The activity that hosts the game. On a phone its "LogEvent" method forwards
// an analytics event (a name and a JSON text) to the AppLog SDK; on the
// desktop the installed activity is AnalyticsEventFile (analytics_event_file.h).
// Tests install their own with ScopedHostActivity, or none at all.

#include <string_view>

namespace platform {

class HostActivity {
 public:
  virtual ~HostActivity() = default;

  // Main thread. `json` is the event's JSON object text.
  virtual void LogEvent(std::string_view event_name, std::string_view json) = 0;

  // The running host's activity ("currentActivity"); null when there is none.
  static HostActivity* CurrentActivity();
};

// Installs an activity (or none, with nullptr) for the lifetime of the
// object, then puts back the one installed before. The activity must outlive
// the scope and everything that looked it up meanwhile.
class ScopedHostActivity {
 public:
  explicit ScopedHostActivity(HostActivity* activity);
  ~ScopedHostActivity();
  ScopedHostActivity(const ScopedHostActivity&) = delete;
  ScopedHostActivity& operator=(const ScopedHostActivity&) = delete;

 private:
  HostActivity* previous_;
};

}  // namespace platform
