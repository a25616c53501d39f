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
  registry.Register<Droppable>("Droppable");
  registry.Register<DroppableSpace>("DroppableSpace")
      .Field("Lock", &DroppableSpace::Lock)
      .Field("UnlockedBG", &DroppableSpace::UnlockedBG)
      .Field("text_UnlockLv", &DroppableSpace::text_UnlockLv);
  registry.Register<SpacesManager>("SpacesManager");
  registry.Register<AddExpParticle>("AddExpParticle")
      .Field("movePar", &AddExpParticle::movePar)
      .Field("boomPar", &AddExpParticle::boomPar);
  registry.Register<Draggable>("Draggable")
      .Field("levelText", &Draggable::levelText)
      .Field("incomeText", &Draggable::incomeText)
      .Field("image_Gun", &Draggable::image_Gun)
      .Field("image_Left", &Draggable::image_Left)
      .Field("image_Right", &Draggable::image_Right)
      .Field("dragedImage", &Draggable::dragedImage)
      .Field("CoinGet", &Draggable::CoinGet)
      .Field("CoinFly", &Draggable::CoinFly)
      .Field("Points", &Draggable::Points)
      .Field("effectImage", &Draggable::effectImage)
      .Field("levelMask", &Draggable::levelMask);
  registry.Register<BowsManager>("BowsManager")
      .Field("Image_Drag", &BowsManager::Image_Drag)
      .Field("handImage", &BowsManager::handImage);
  registry.Register<DragHand>("DragHand").Field("dragedImage", &DragHand::dragedImage).Field("icon", &DragHand::icon);
  registry.Register<ComposeGameController>("ComposeGameController")
      .Field("recyleButtonImage", &ComposeGameController::recyleButtonImage)
      .Field("ParticlePool", &ComposeGameController::ParticlePool)
      .Field("coinsImage", &ComposeGameController::coinsImage)
      .Field("diamondImage", &ComposeGameController::diamondImage)
      .Field("ComposeParticle", &ComposeGameController::ComposeParticle)
      .Field("OpenBoxParticle", &ComposeGameController::OpenBoxParticle)
      .Field("RecoverParticle", &ComposeGameController::RecoverParticle)
      .Field("BolingbolingParticle", &ComposeGameController::BolingbolingParticle)
      .Field("DiamondParticle", &ComposeGameController::DiamondParticle)
      .Field("CoinsParticle", &ComposeGameController::CoinsParticle)
      .Field("DropCoinsParticle", &ComposeGameController::DropCoinsParticle)
      .Field("PanelList", &ComposeGameController::PanelList);
  registry.Register<BoxScript>("BoxScript")
      .Field("btn_Box", &BoxScript::btn_Box)
      .Field("isAdBox", &BoxScript::isAdBox);
  registry.Register<AirDrop>("AirDrop").Field("parachute", &AirDrop::parachute).Field("box", &AirDrop::box);
}

}  // namespace game
