#include "app/game_services.h"

#include "ads/ad_reporting.h"
#include "reporting/log_server_manager.h"

namespace app {

void ConnectGameServices() {
  game::SetAdReportingLookup([]() -> game::IAdReporting* { return game::LogServerManager::Instance(); });
}

}  // namespace app
