#pragma once
// The services the board reaches outside its own folder: popup panels,
// sounds, the pool of short-lived effect objects, the rewarded-video check,
// the gift box panel and the main screen's effects. Each is a seam with a
// safe fallback (a log line, or a plain copy destroyed after its lifetime),
// so a missing panel or service never stops the board. The application
// connects the services (app/game_services.cpp), the main screen its effects.

#include <string>
#include <string_view>

#include "platform/runtime/node.h"
#include "platform/runtime/seam.h"

namespace game {

class BoxScript;
class DroppableSpace;

// Sound ids the board plays (the values of the sound table).
namespace board_sound {
inline constexpr int Drop = 2;
inline constexpr int Sell = 5;
inline constexpr int ComboSuccess = 9;
}  // namespace board_sound

struct BoardServices {
  // Opens a popup panel, by the name of its panel kind ("GetCashPanel",
  // "PlayerLevelPanel", "UnlockPanel", "LevelUpPanel"). Unconnected: a log line.
  platform::Seam<void(std::string_view panelKind)> pushPanel{"board.pushPanel", LogPanel};
  // Closes the top popup panel.
  platform::Seam<void()> popPanel{"board.popPanel"};
  // Empties the popup stack and the effect pool (a new board starts clean).
  platform::Seam<void()> clearPanelsAndPool{"board.clearPanelsAndPool"};
  // Plays a sound id once. Unconnected: a log line.
  platform::Seam<void(int soundId)> playSound{"board.playSound", LogSound};
  // A pooled effect object named `name`, made from `origin`, under `parent`,
  // given back to the pool after `lifetime` seconds. Unconnected: a plain
  // copy destroyed after its lifetime.
  platform::Seam<platform::Node*(const std::string& name, const platform::Node& origin, float lifetime,
                                 platform::Node* parent)>
      takePooled{"board.takePooled", CopyForLifetime};
  // Whether the advertising hub has a rewarded video ready. Unconnected: no.
  platform::Seam<bool()> isVideoReady{"board.isVideoReady"};
  // Opens the gift box panel on a tapped video box, handing it the unit, the
  // slot and the box (it opens the box after a video). Unconnected: a log
  // line; the box stays on its slot and may be tapped again.
  platform::Seam<void(int unitIndex, DroppableSpace* space, BoxScript* box)> openGiftBoxPanel{"board.openGiftBoxPanel",
                                                                                              LogGiftBox};
  // Where the experience particle of a merge flies to (the level text), in
  // world coordinates. Unconnected: where the level text sits in the layout.
  platform::Seam<platform::Vec2()> expTarget{"board.expTarget", DefaultExpTarget};
  // Plays the coins flying from a unit (world position) to the coin counter.
  platform::Seam<void(platform::Vec2 from)> playCoinFly{"board.playCoinFly"};

  // The hooks of the current runtime's board; unconnected ones run their fallbacks.
  static BoardServices& Current();

  // Callers use these.
  static void PushPanel(std::string_view panelKind);
  static void PopPanel();
  static void ClearPanelsAndPool();
  static void PlaySound(int soundId);
  static platform::Node* TakePooled(const std::string& name, const platform::Node& origin, float lifetime,
                                    platform::Node* parent);
  static bool IsVideoReady();
  static void OpenGiftBoxPanel(int unitIndex, DroppableSpace* space, BoxScript* box);
  static platform::Vec2 ExpTarget();
  static void PlayCoinFly(platform::Vec2 from);

 private:
  static void LogPanel(std::string_view panelKind);
  static void LogSound(int soundId);
  static platform::Node* CopyForLifetime(const std::string& name, const platform::Node& origin, float lifetime,
                                         platform::Node* parent);
  static void LogGiftBox(int unitIndex, DroppableSpace* space, BoxScript* box);
  static platform::Vec2 DefaultExpTarget();
};

}  // namespace game
