#include "platform/native/ad_sdk.h"

#include <utility>

#include "platform/native/ad_standin.h"
#include "platform/runtime/failure.h"

namespace platform {
namespace {

AdSdk::Factory& InstalledFactory() {
  static AdSdk::Factory factory;
  return factory;
}

}  // namespace

std::shared_ptr<AdNative> AdSdk::CreateAdNative() {
  if (const AdSdk::Factory& factory = InstalledFactory()) {
    std::shared_ptr<AdNative> loader = factory();
    if (!loader) throw ProgrammingError("the installed ad SDK factory made no loader");
    return loader;
  }
  return AdStandin::Current();
}

// Nested scopes must end in reverse order, or an older factory is put back too early.
ScopedAdSdk::ScopedAdSdk(AdSdk::Factory factory) : previous_(std::exchange(InstalledFactory(), std::move(factory))) {}

ScopedAdSdk::~ScopedAdSdk() { InstalledFactory() = std::move(previous_); }

}  // namespace platform
