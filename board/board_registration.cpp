/*
 * Ties the board's component classes to the text names under which the template loader's registry
 * knows them.
 */
#include "board/board_registration.h"

#include "board/add_exp_particle.h"
#include "board/air_drop.h"
#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/drag_hand.h"
#include "board/draggable.h"
#include "board/droppable.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "platform/res/component_registry.h"

namespace game {

void RegisterBoardComponents(platform::ComponentRegistry& registry) {
  // The names are plain strings, independent of the class names: renaming a class does not change
  // its entry, while editing a string changes the name the component is registered under. A new
  // board component needs its own line here.
  registry.Register<Droppable>("Droppable");
  registry.Register<DroppableSpace>("DroppableSpace");
  registry.Register<SpacesManager>("SpacesManager");
  registry.Register<AddExpParticle>("AddExpParticle");
  registry.Register<Draggable>("Draggable");
  registry.Register<BowsManager>("BowsManager");
  registry.Register<DragHand>("DragHand");
  registry.Register<ComposeGameController>("ComposeGameController");
  registry.Register<BoxScript>("BoxScript");
  registry.Register<AirDrop>("AirDrop");
}

}  // namespace game
