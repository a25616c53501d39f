#include "platform/native/ad_standin_options.h"

#include <utility>

namespace platform {
namespace {

AdStandinOptions& CurrentStorage() {
  static AdStandinOptions current;
  return current;
}

}  // namespace

const AdStandinOptions& AdStandinOptions::Current() { return CurrentStorage(); }

void AdStandinOptions::SetCurrent(AdStandinOptions options) { CurrentStorage() = std::move(options); }

}  // namespace platform
