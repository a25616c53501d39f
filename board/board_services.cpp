/*
 * Forwards the board's static service calls to the seams of the current game context, and holds
 * the fallbacks those seams start with. A call goes from the static method through Current to the
 * matching seam, which runs either the connected function or the fallback. The fallbacks log a
 * line, make a timed copy or return a fixed position.
 */
#include "board/board_services.h"

#include "core/game_context.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"

namespace game {

// Looked up again on each call, so a change of context takes effect at once and no hooks are
// carried over from the earlier one.
BoardServices& BoardServices::Current() { return GameContext::Current().Part<BoardServices>(); }

void BoardServices::PushPanel(std::string_view panelKind) { Current().pushPanel(panelKind); }

void BoardServices::PopPanel() { Current().popPanel(); }

void BoardServices::ClearPanelsAndPool() { Current().clearPanelsAndPool(); }

void BoardServices::PlaySound(int soundId) { Current().playSound(soundId); }

platform::Node* BoardServices::TakePooled(const std::string& name, const platform::Node& origin, float lifetime,
                                          platform::Node* parent) {
  return Current().takePooled(name, origin, lifetime, parent);
}

bool BoardServices::IsVideoReady() { return Current().isVideoReady(); }

void BoardServices::OpenGiftBoxPanel(int unitIndex, DroppableSpace* space, BoxScript* box) {
  Current().openGiftBoxPanel(unitIndex, space, box);
}

platform::Vec2 BoardServices::ExpTarget() { return Current().expTarget(); }

void BoardServices::PlayCoinFly(platform::Vec2 from) { Current().playCoinFly(from); }

void BoardServices::LogPanel(std::string_view panelKind) {
  platform::Log::Info("panel not available yet: " + std::string(panelKind));
}

void BoardServices::LogSound(int soundId) { platform::Log::Info("sound " + std::to_string(soundId)); }

// The returned node is already scheduled for destruction, so a caller must not keep the raw
// pointer beyond the lifetime.
platform::Node* BoardServices::CopyForLifetime(const std::string& name, const platform::Node& origin, float lifetime,
                                               platform::Node* parent) {
  platform::Node* copy = platform::Instantiate(origin, parent);
  copy->name = name;
  platform::Destroy(copy, lifetime);
  return copy;
}

void BoardServices::LogGiftBox(int unitIndex, DroppableSpace*, BoxScript*) {
  platform::Log::Info("gift box panel not available yet for unit " + std::to_string(unitIndex));
}

// The level text sits at the top left of the main screen.
platform::Vec2 BoardServices::DefaultExpTarget() { return {110, 1220}; }

}  // namespace game
