#include "board/board_services.h"

#include "platform/res/template.h"
#include "platform/runtime/log.h"

namespace game {

BoardServices& BoardServices::Current() {
  static BoardServices services;
  return services;
}

void BoardServices::Reset() { Current() = BoardServices{}; }

void BoardServices::PushPanel(std::string_view panelKind) {
  if (Current().pushPanel) {
    Current().pushPanel(panelKind);
    return;
  }
  platform::Log::Info("panel not available yet: " + std::string(panelKind));
}

void BoardServices::PopPanel() {
  if (Current().popPanel) Current().popPanel();
}

void BoardServices::ClearPanelsAndPool() {
  if (Current().clearPanelsAndPool) Current().clearPanelsAndPool();
}

void BoardServices::PlaySound(int soundId) {
  if (Current().playSound) {
    Current().playSound(soundId);
    return;
  }
  platform::Log::Info("sound " + std::to_string(soundId));
}

platform::Node* BoardServices::TakePooled(const std::string& name, const platform::Node& origin, float lifetime,
                                          platform::Node* parent) {
  if (Current().takePooled) return Current().takePooled(name, origin, lifetime, parent);
  // Without the pool: a fresh copy that goes away after its lifetime.
  platform::Node* copy = platform::Instantiate(origin, parent);
  copy->name = name;
  platform::Destroy(copy, lifetime);
  return copy;
}

bool BoardServices::IsVideoReady() { return Current().isVideoReady ? Current().isVideoReady() : false; }

void BoardServices::OpenGiftBoxPanel(int unitIndex, DroppableSpace* space, BoxScript* box) {
  if (Current().openGiftBoxPanel) {
    Current().openGiftBoxPanel(unitIndex, space, box);
    return;
  }
  PushPanel("GiftBoxPanel");
}

platform::Vec2 BoardServices::ExpTarget() {
  if (Current().expTarget) return Current().expTarget();
  // The level text sits at the top left of the main screen.
  return {110, 1220};
}

void BoardServices::PlayCoinFly(platform::Vec2 from) {
  if (Current().playCoinFly) Current().playCoinFly(from);
}

}  // namespace game
