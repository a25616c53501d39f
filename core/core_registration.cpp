/*
 * Registers the core's component classes under text names, which do not follow a rename of the C++
 * class.
 */
#include "core/core_registration.h"

#include "core/game_manager.h"
#include "core/save_manager_com.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterCoreComponents(platform::ComponentRegistry& registry) {
  registry.Register<SaveManagerCom>("SaveManagerCom");
  registry.Register<GameManager>("GameManager");
}

}  // namespace game
