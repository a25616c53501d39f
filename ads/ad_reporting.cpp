#include "ads/ad_reporting.h"

#include <utility>

namespace game {
namespace {

AdReportingLookup& Lookup() {
  static AdReportingLookup lookup;
  return lookup;
}

}  // namespace

void SetAdReportingLookup(AdReportingLookup lookup) { Lookup() = std::move(lookup); }

IAdReporting& AdReporting() {
  static IAdReporting dropping;
  if (const AdReportingLookup& lookup = Lookup()) {
    if (IAdReporting* client = lookup()) return *client;
  }
  return dropping;
}

}  // namespace game
