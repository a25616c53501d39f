#include "ads/ad_reporting.h"

#include <utility>

#include "platform/runtime/seam.h"

namespace game {
namespace {

platform::Seam<IAdReporting*()> lookup_seam{"ads.reporting"};

}  // namespace

void SetAdReportingLookup(AdReportingLookup lookup) { lookup_seam = std::move(lookup); }

bool AdReportingConnected() { return lookup_seam.IsConnected(); }

IAdReporting& AdReporting() {
  static IAdReporting dropping;
  if (IAdReporting* client = lookup_seam()) return *client;
  return dropping;
}

}  // namespace game
