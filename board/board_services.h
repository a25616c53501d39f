#pragma once
// The services the board reaches outside its own folder: popup panels, tips,
// sounds, the pool of short-lived effect objects, the rewarded-video check and
// the gift box panel. Each is a replaceable hook with a safe default (a log
// line, or a plain copy destroyed after its lifetime), so a missing panel or
// service never stops the board. The application installs the real ones.

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/node.h"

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
  // "PlayerLevelPanel", "UnlockPanel", "LevelUpPanel", "GiftBoxPanel").
  std::function<void(std::string_view panelKind)> pushPanel;
  // Closes the top popup panel.
  std::function<void()> popPanel;
  // Empties the popup stack and the effect pool (a new board starts clean).
  std::function<void()> clearPanelsAndPool;
  // Plays a sound id once.
  std::function<void(int soundId)> playSound;
  // A pooled effect object named `name`, made from `origin`, under `parent`,
  // given back to the pool after `lifetime` seconds.
  std::function<platform::Node*(const std::string& name, const platform::Node& origin, float lifetime,
                                platform::Node* parent)>
      takePooled;
  // Whether the advertising hub has a rewarded video ready.
  std::function<bool()> isVideoReady;
  // Hands a tapped video box to the gift box panel (which opens it after a video).
  std::function<void(int unitIndex, DroppableSpace* space, BoxScript* box)> openGiftBoxPanel;
  // Where the experience particle of a merge flies to (the level text), in
  // world coordinates.
  std::function<platform::Vec2()> expTarget;
  // Plays the coins flying from a unit (world position) to the coin counter.
  std::function<void(platform::Vec2 from)> playCoinFly;

  // The installed hooks; empty members fall back to the defaults.
  static BoardServices& Current();
  // Puts every hook back to its default.
  static void Reset();

  // Callers use these: the hook when set, else the default behaviour.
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
};

}  // namespace game
