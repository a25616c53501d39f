#pragma once
// The player at the board, once a second: answers the popup on top, opens
// the garden from the weather screen, closes the small store bubble, finishes
// the merge guide, opens the boxes, merges the best pair, buys when the
// quick-buy offer is affordable, sells the lowest unit to the recycle button
// when the board is full with no pair to merge and the offer is affordable,
// and sweeps the coin-collecting hand over the units whose storage is
// filling. The video player also takes every rewarded video the game offers
// (the popups' video buttons, the video boxes, the speed boost); the casual
// player never watches one.

#include "sim/player.h"

namespace sim {

class BoardPlayer : public Player {
 public:
  static constexpr double kDecisionSeconds = 1;
  static constexpr double kCollectSeconds = 60;

  explicit BoardPlayer(bool takesVideos) : takesVideos_(takesVideos) {}

  void Act(Simulation& simulation) override;
  // Whether the player may put the phone away now without losing anything
  // in flight (no popup or video on show, no reward owed).
  static bool AtRest(Simulation& simulation);

 private:
  bool AnswerVideo(Simulation& simulation);
  bool AnswerPopup(Simulation& simulation);
  bool OpenGarden(Simulation& simulation);
  bool CloseStoreBubble(Simulation& simulation);
  bool OpenBox(Simulation& simulation);
  bool MergeBestPair(Simulation& simulation);
  bool Buy(Simulation& simulation);
  bool MakeRoom(Simulation& simulation);
  bool TakeSpeedBoost(Simulation& simulation);
  void Collect(Simulation& simulation);

  bool takesVideos_;
  double nextDecision_ = 0;
  double nextCollect_ = 0;
};

}  // namespace sim
