/*
 * Ties the name "LogServerManager" to its class, so the registry can find it by name.
 */
#include "reporting/reporting_registration.h"

#include "platform/res/component_registry.h"
#include "reporting/log_server_manager.h"

namespace game {

void RegisterReportingComponents(platform::ComponentRegistry& registry) {
  registry.Register<LogServerManager>("LogServerManager");
}

}  // namespace game
