/*
 * Pairs the main screen's component types with the string keys they are registered under; a key is
 * independent of the class name and does not follow a rename.
 */
#include "mainscreen/main_screen_registration.h"

#include "mainscreen/change_name_panel.h"
#include "mainscreen/compose_ui_manager.h"
#include "mainscreen/setting_popup.h"
#include "mainscreen/setting_switch.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterMainScreenComponents(platform::ComponentRegistry& registry) {
  registry.Register<ComposeUIManager>("ComposeUIManager");
  registry.Register<ChangeNamePanel>("ChangeNamePanel");
  registry.Register<SettingPopup>("SettingPopup");
  registry.Register<SettingSwitch>("SettingSwitch");
}

}  // namespace game
