/*
 * Ties the names Bubble, BubbleManager and BubbleReward to their classes, so that a layout can ask
 * for them by name.
 */
#include "board/bubble_registration.h"

#include "board/bubble.h"
#include "board/bubble_manager.h"
#include "board/bubble_reward.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterBubbleComponents(platform::ComponentRegistry& registry) {
  registry.Register<Bubble>("Bubble");
  registry.Register<BubbleManager>("BubbleManager");
  registry.Register<BubbleReward>("BubbleReward");
}

}  // namespace game
