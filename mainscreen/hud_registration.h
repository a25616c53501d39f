#pragma once
// Registers the head-up display effects and the reward popup with the
// template loader, and adds the reward popup's template to the panel list.

namespace platform {
class ComponentRegistry;
}

namespace game {

void RegisterHudComponents(platform::ComponentRegistry& registry);

// Adds the reward popup's template to the current panel list.
void RegisterRewardPanelTemplates();

}  // namespace game
