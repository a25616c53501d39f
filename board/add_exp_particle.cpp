/*
 * Flies a particle to a target by tween and pays out the experience of a merge when it lands.
 * AddExpAnimation checks the unit index, shows the trail and starts the flight; the tween's
 * completion calls Arrive, which swaps trail for burst, awards the experience, plays the sound and
 * schedules the node's removal.
 */
#include "board/add_exp_particle.h"

#include <string>

#include "board/board_numbers.h"
#include "board/compose_game_controller.h"
#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/game_manager.h"
#include "platform/runtime/failure.h"
#include "platform/tween/tween.h"

namespace game {

void AddExpParticle::AddExpAnimation(platform::Vec2 endPos, int combinedID) {
  const std::vector<GunPropertyData>& units = GameManager::Instance()->gunPropertyDatas;
  // Checked before the flight so that a bad index throws at the caller instead of from the tween's
  // callback.
  if (combinedID < 0 || static_cast<size_t>(combinedID) >= units.size()) {
    throw platform::ProgrammingError("no unit of index " + std::to_string(combinedID) + " for the merge experience");
  }
  if (platform::Node* trail = movePar.Get()) trail->SetActive(true);
  if (platform::Node* burst = boomPar.Get()) burst->SetActive(false);
  // The callback holds a Ref because the particle may be destroyed in mid-flight; then no
  // experience is paid.
  const platform::Ref<AddExpParticle> self(this);
  platform::Tween::Move(GetNode(), endPos, kFlySeconds).OnComplete([self, combinedID] {
    if (AddExpParticle* particle = self.Get()) particle->Arrive(combinedID);
  });
}

void AddExpParticle::Arrive(int combinedID) {
  if (platform::Node* trail = movePar.Get()) trail->SetActive(false);
  if (platform::Node* burst = boomPar.Get()) burst->SetActive(true);
  const GunPropertyData& unit = GameManager::Instance()->gunPropertyDatas.at(static_cast<size_t>(combinedID));
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    controller->AddExp(BoardTableInt(unit.mergeExp, "mergeExp"));
  }
  ComAudio::Instance()->PlaySound(AudioType::ExpFly, 1.0f);
  platform::Destroy(GetNode(), kLingerSeconds);
}

}  // namespace game
