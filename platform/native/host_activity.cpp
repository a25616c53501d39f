#include "platform/native/host_activity.h"

#include "platform/native/analytics_event_file.h"

namespace platform {
namespace {

// Made on first use, so no static initialiser elsewhere can see it unset.
HostActivity*& Installed() {
  static HostActivity* installed = &AnalyticsEventFile::Instance();
  return installed;
}

}  // namespace

HostActivity* HostActivity::CurrentActivity() { return Installed(); }

ScopedHostActivity::ScopedHostActivity(HostActivity* activity) : previous_(Installed()) { Installed() = activity; }

ScopedHostActivity::~ScopedHostActivity() { Installed() = previous_; }

}  // namespace platform
