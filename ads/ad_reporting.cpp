/*
 * Keeps the reporting lookup in the current game context and asks it again for each report, so the
 * client may change between two calls.
 */
#include "ads/ad_reporting.h"

#include <utility>

#include "core/game_context.h"
#include "platform/runtime/seam.h"

namespace game {
namespace {

// The ads' part of the game context.
struct AdReportingSeam {
  platform::Seam<IAdReporting*()> lookup{"ads.reporting"};
};

platform::Seam<IAdReporting*()>& LookupSeam() { return GameContext::Current().Part<AdReportingSeam>().lookup; }

}  // namespace

void SetAdReportingLookup(AdReportingLookup lookup) { LookupSeam() = std::move(lookup); }

bool AdReportingConnected() { return LookupSeam().IsConnected(); }

IAdReporting& AdReporting() {
  // The base class's methods have empty bodies, so one shared instance can take the reports that
  // find no client.
  static IAdReporting dropping;  // stateless
  if (IAdReporting* client = LookupSeam()()) return *client;
  return dropping;
}

}  // namespace game
