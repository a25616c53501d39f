#pragma once
// The experience particle of a merge: trails to the player level text, bursts
// there, awards the merge experience of the merged unit and goes 2 s later.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"

namespace game {

class AddExpParticle : public platform::Component {
 public:
  static constexpr float kFlySeconds = 0.8f;
  static constexpr float kLingerSeconds = 2.0f;

  platform::Ref<platform::Node> movePar;
  platform::Ref<platform::Node> boomPar;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("movePar", &AddExpParticle::movePar),
                               platform::FieldOf("boomPar", &AddExpParticle::boomPar));
  }

  // Flies to world position `endPos` and awards the merge experience of unit
  // index `combinedID` on arrival.
  void AddExpAnimation(platform::Vec2 endPos, int combinedID);

 private:
  void Arrive(int combinedID);
};

}  // namespace game
