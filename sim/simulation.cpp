/*
 * Drives the game until the span has passed: each turn of the loop in Run lets the player act,
 * then runs one idle frame if the game is open. boardSeen_ gates the checks and the samples; it is
 * set when the board is first ready after a launch and cleared at a quit. Inputs can run frames of
 * their own, so the second and minute marks are compared with virtual time and not counted in
 * turns.
 */
#include "sim/simulation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/automation/automation_driver.h"

namespace sim {

Simulation::Simulation(const SimulationOptions& options)
    : options_(options),
      game_(options.step, options.seed, options.previousRun),
      view_(game_),
      checks_(game_, options.fault) {
  if (options_.record) {
    WriteHeader(*options_.record, {options_.strategy, options_.seed, options_.step, options_.spanSeconds});
  }
}

void Simulation::Run(Player& player, const std::function<void(double)>& progress) {
  // Launched directly and not through Perform: a recorded first launch would be played back into a
  // game already running, which Launch refuses.
  game_.Launch();
  double nextProgress = 0;
  while (game_.VirtualSeconds() < options_.spanSeconds) {
    if (game_.Running() && !boardSeen_ && view_.BoardReady()) {
      boardSeen_ = true;
      checks_.GameLaunched();
      // Read afresh after each launch, so what changed while the game was closed does not count as
      // gained.
      lastCoins_ = view_.Money().coins;
    }
    if (boardSeen_ && game_.VirtualSeconds() >= nextSecond_) {
      nextSecond_ = std::floor(game_.VirtualSeconds()) + 1;
      checks_.EverySecond();
      const double coins = view_.Money().coins;
      if (coins > lastCoins_) coinsGained_ += coins - lastCoins_;
      lastCoins_ = coins;
      timeline_.SeeLevels(game_.VirtualSeconds(), view_.PlayerLevel(), view_.TopUnitLevel());
    }
    const int64_t frame = game_.FrameCount();
    const double seconds = game_.VirtualSeconds();
    player.Act(*this);
    if (game_.Running()) {
      const double now = game_.VirtualSeconds();
      // At 12.9 s with a step of 0.3 the frame is cut to 0.1 to end on 13. The 1e-9 takes a sum
      // such as 12.9999999999 as 13 already, which would otherwise cost a frame of next to no
      // length.
      const double nextDecision = (std::floor(now / kDecisionGrid + 1e-9) + 1) * kDecisionGrid;
      game_.Frame(std::min(options_.step, nextDecision - now));
      AfterFrames();
    } else if (frame == game_.FrameCount() && seconds == game_.VirtualSeconds()) {
      // With neither a frame nor time gone by, the loop could turn for ever, so an Act that does
      // nothing but quit ends the run here.
      throw std::logic_error("the player left the game closed without coming back");
    }
    if (progress && game_.VirtualSeconds() >= nextProgress) {
      progress(game_.VirtualSeconds());
      nextProgress = game_.VirtualSeconds() + 600;
    }
  }
  // Gives the end state its own row unless a minute row fell at this very time; a run that ends
  // with the game closed gets none.
  if (boardSeen_ && (timeline_.Rows().empty() || timeline_.Rows().back().seconds != game_.VirtualSeconds())) Sample();
  if (progress) progress(game_.VirtualSeconds());
}

void Simulation::AfterFrames() {
  if (game_.VirtualSeconds() < nextMinute_) return;
  if (boardSeen_) {
    checks_.EveryMinute();
    Sample();
  }
  nextMinute_ = (std::floor(game_.VirtualSeconds() / 60) + 1) * 60;
}

void Simulation::Sample() {
  TimelineRow row;
  row.seconds = game_.VirtualSeconds();
  const Balances money = view_.Money();
  row.coins = money.coins;
  row.diamonds = money.diamonds;
  row.cash = money.cash;
  row.incomePerSecond = view_.IncomePerSecond();
  row.topUnitLevel = view_.TopUnitLevel();
  row.playerLevel = view_.PlayerLevel();
  row.unitsOnBoard = static_cast<int>(view_.Units().size());
  row.boxesOpened = checks_.BoxesOpened();
  row.videosWatched = videosWatched_;
  row.panelsOpened = checks_.PanelsOpened();
  timeline_.Add(row);
}

void Simulation::Perform(InputCommand command) {
  command.frame = game_.FrameCount();
  command.seconds = game_.VirtualSeconds();
  // Written before the input runs, because a click or drag can move the frame count on and a
  // replay has to give it at the count where it began.
  if (options_.record) *options_.record << ToLine(command) << "\n";
  switch (command.kind) {
    case InputCommand::Kind::Click:
    case InputCommand::Kind::Drag:
      if (!game_.Running()) throw std::logic_error("input to a game that is closed");
      try {
        if (command.kind == InputCommand::Kind::Click) {
          game_.Driver().Click(command.from);
        } else {
          game_.Driver().Drag(command.from, command.to);
        }
      } catch (const platform::AutomationError&) {
        // Refused: the node is not on show, or something covers it.
      }
      if (command.kind == InputCommand::Kind::Click && command.from == BoardView::kVideoClose) ++videosWatched_;
      AfterFrames();
      break;
    case InputCommand::Kind::Quit:
      if (boardSeen_) checks_.GameQuitting();
      boardSeen_ = false;
      game_.Quit();
      break;
    case InputCommand::Kind::Absent:
      game_.Absent(command.absentSeconds);
      nextSecond_ = game_.VirtualSeconds();
      // Minutes spent away get no rows: back at 7325 s, the next mark is 123 * 60 = 7380.
      nextMinute_ = (std::floor(game_.VirtualSeconds() / 60) + 1) * 60;
      break;
    case InputCommand::Kind::Launch: game_.Launch(); break;
  }
}

// This and the four methods below leave frame and seconds unset, since Perform stamps them.
void Simulation::Click(const std::string& path) {
  InputCommand command;
  command.kind = InputCommand::Kind::Click;
  command.from = path;
  Perform(command);
}

void Simulation::Drag(const std::string& from, const std::string& to) {
  InputCommand command;
  command.kind = InputCommand::Kind::Drag;
  command.from = from;
  command.to = to;
  Perform(command);
}

void Simulation::Quit() {
  InputCommand command;
  command.kind = InputCommand::Kind::Quit;
  Perform(command);
}

void Simulation::Absent(double seconds) {
  InputCommand command;
  command.kind = InputCommand::Kind::Absent;
  command.absentSeconds = seconds;
  Perform(command);
}

void Simulation::Launch() {
  InputCommand command;
  command.kind = InputCommand::Kind::Launch;
  Perform(command);
}

}  // namespace sim
