// The simulated players on the whole game (tarnvale-sim's library): from the
// start-up screen through the weather screen into the garden, each strategy
// plays a few virtual hours with every invariant checked; a recording plays
// back to the same run; a broken invariant reading is reported with its
// virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bench/full_board_save.h"
#include "core/save_data_com.h"
#include "sim/board_player.h"
#include "sim/idler_player.h"
#include "sim/input_command.h"
#include "sim/replay_player.h"
#include "sim/sim_options.h"
#include "sim/simulation.h"

namespace sim {
namespace {

// Coarser than the simulator's default: the rules checked here do not
// depend on the step, and the test command may have two cores.
constexpr double kTestStep = 0.25;

std::string Csv(const Simulation& simulation) {
  std::ostringstream out;
  simulation.Results().WriteCsv(out);
  return out.str();
}

SimulationOptions Options(const std::string& strategy, double hours, std::ostream* record = nullptr) {
  SimulationOptions options;
  options.step = kTestStep;
  options.seed = 11;
  options.spanSeconds = hours * 3600;
  options.strategy = strategy;
  options.record = record;
  return options;
}

std::string Failures(const Simulation& simulation) {
  std::string text;
  for (const std::string& failure : simulation.Checks().Failures()) text += failure + "\n";
  return text;
}

TEST(SimulatorTest, EachStrategyPlaysHoursWithEveryInvariantHolding) {
  struct Case {
    const char* strategy;
    double hours;
    bool videos;
  };
  // The idler's hours: TheIdlerIsPaidForItsAbsence.
  for (const Case& run : {Case{"casual", 1, false}, Case{"video", 1, true}}) {
    SCOPED_TRACE(run.strategy);
    Simulation simulation(Options(run.strategy, run.hours));
    BoardPlayer player(run.videos);
    simulation.Run(player);
    EXPECT_EQ(Failures(simulation), "");
    const std::vector<TimelineRow>& rows = simulation.Results().Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(simulation.Checks().Checks(), 10) << "the invariants were checked";
    const TimelineRow& last = rows.back();
    EXPECT_GE(last.topUnitLevel, 8) << "the player merged up";
    EXPECT_GE(last.playerLevel, 4);
    EXPECT_GT(last.boxesOpened, 0);
    EXPECT_GT(last.panelsOpened, 0);
    EXPECT_EQ(last.videosWatched > 0, run.videos);
    EXPECT_TRUE(simulation.Results().PlayerLevelsReached().count(4)) << "milestones are recorded";
  }
}

// Past the cash ladder the player levels pay through the reward popup, and
// the popup pays what was announced.
TEST(SimulatorTest, AnnouncedRewardsArePaid) {
  SimulationOptions options = Options("video", 0.5);
  options.previousRun = [](game::SaveDataCom& save) { save.RMB_Number = 19.6f; };
  Simulation simulation(options);
  BoardPlayer video(true);
  simulation.Run(video);
  EXPECT_GE(simulation.Checks().RewardsAnnounced(), 3);
  EXPECT_EQ(Failures(simulation), "");
}

// A full board in the middle of the game: entering the garden opens the card
// offer, and buying it opens the small store bubble over the middle slots.
// The player closes it and goes on merging and collecting.
TEST(SimulatorTest, TheStoreBubbleIsClosedAndThePlayGoesOn) {
  SimulationOptions options = Options("casual", 0.1);
  options.previousRun = [](game::SaveDataCom& save) { bench::ShapeFullBoard(save, bench::kBoardSlots, 25, 5e12); };
  Simulation simulation(options);
  BoardPlayer casual(false);
  simulation.Run(casual);
  EXPECT_EQ(Failures(simulation), "");
  EXPECT_FALSE(simulation.View().StoreBubbleOpen());
  const std::vector<TimelineRow>& rows = simulation.Results().Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_GT(rows.back().topUnitLevel, rows.front().topUnitLevel) << "no merge after the bubble opened";
}

// The idler's absence is time on the wall clock with the game closed; the
// launch after it pays the units for it. Every invariant holds meanwhile.
TEST(SimulatorTest, TheIdlerIsPaidForItsAbsence) {
  Simulation simulation(Options("idler", 12));
  IdlerPlayer idler(11);
  simulation.Run(idler);
  EXPECT_EQ(Failures(simulation), "");
  const std::vector<TimelineRow>& rows = simulation.Results().Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.back().topUnitLevel, 8);
  EXPECT_EQ(rows.back().videosWatched, 0);
  int absences = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].seconds - rows[i - 1].seconds < 3600) continue;
    ++absences;
    EXPECT_GT(rows[i].coins, rows[i - 1].coins) << "offline income at " << rows[i].seconds;
  }
  EXPECT_GE(absences, 2) << "the sessions near 12:30 and 19:00 follow hours away";
}

TEST(SimulatorTest, ARecordingPlaysBackToTheSameRun) {
  std::ostringstream recording;
  std::string recorded;
  {
    Simulation simulation(Options("casual", 0.5, &recording));
    BoardPlayer casual(false);
    simulation.Run(casual);
    recorded = Csv(simulation);
  }
  std::istringstream input(recording.str());
  Recording read = ReadRecording(input);
  EXPECT_EQ(read.header.strategy, "casual");
  EXPECT_EQ(read.header.step, kTestStep);
  ASSERT_GT(read.commands.size(), 20u);

  std::ostringstream again;
  Simulation replayed(Options("casual", 0.5, &again));
  ReplayPlayer replay(read.commands);
  replayed.Run(replay);
  EXPECT_TRUE(replay.Done());
  EXPECT_EQ(Csv(replayed), recorded) << "the same timeline, row by row";
  EXPECT_EQ(again.str(), recording.str()) << "the same inputs at the same frames";

  // A recording missing one of its merges goes another way.
  std::vector<InputCommand> cut = read.commands;
  const auto merge = std::find_if(cut.begin() + 5, cut.end(),
                                  [](const InputCommand& command) { return command.kind == InputCommand::Kind::Drag; });
  ASSERT_NE(merge, cut.end());
  cut.erase(merge);
  Simulation astray(Options("casual", 0.5));
  ReplayPlayer shortened(cut);
  try {
    astray.Run(shortened);
    EXPECT_NE(Csv(astray), recorded);
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("the replay passed frame"), std::string::npos) << error.what();
  }
}

TEST(SimulatorTest, TheSameSeedGivesTheSameTimeline) {
  std::vector<std::string> timelines;
  for (int run = 0; run < 2; ++run) {
    Simulation simulation(Options("video", 0.3));
    BoardPlayer video(true);
    simulation.Run(video);
    timelines.push_back(Csv(simulation));
  }
  EXPECT_EQ(timelines[0], timelines[1]);
}

// The fault switch breaks one reading in the simulator; the game is left alone.
TEST(SimulatorTest, ABrokenInvariantIsReportedWithItsVirtualTime) {
  struct Case {
    Fault fault;
    const char* reported;
  };
  for (const Case& broken : {Case{Fault::NegativeCoins, "at 0d 00:02:00: the coins balance is -"},
                             Case{Fault::UnpaidReward, "was never paid"}}) {
    SCOPED_TRACE(broken.reported);
    SimulationOptions options = Options("video", 0.25);
    options.fault = broken.fault;
    // Past the cash ladder, a player level pays coins through the reward popup.
    options.previousRun = [](game::SaveDataCom& save) { save.RMB_Number = 19.6f; };
    Simulation simulation(options);
    BoardPlayer video(true);
    simulation.Run(video);
    const std::string failures = Failures(simulation);
    if (broken.fault == Fault::UnpaidReward) {
      ASSERT_GT(simulation.Checks().RewardsAnnounced(), 0);
    }
    EXPECT_NE(failures.find(broken.reported), std::string::npos) << failures;
    EXPECT_EQ(failures.rfind("at 0d 0", 0), 0u) << failures;
  }
}

TEST(SimulatorTest, TheCommandLineIsChecked) {
  struct Case {
    std::vector<std::string> args;
    const char* refused;  // "" when accepted
  };
  const std::vector<Case> cases = {
      {{"--strategy", "casual", "--days", "1", "--out", "d"}, ""},
      {{"--strategy", "idler", "--hours", "5", "--seed", "3", "--out", "d", "--record", "r"}, ""},
      {{"--replay", "r", "--out", "d"}, ""},
      {{"--strategy", "greedy", "--days", "1", "--out", "d"}, "unknown strategy"},
      {{"--strategy", "casual", "--out", "d"}, "must give a span"},
      {{"--strategy", "casual", "--days", "-1", "--out", "d"}, "at least"},
      {{"--strategy", "casual", "--days", "1"}, "--out DIR is missing"},
      {{"--replay", "r", "--strategy", "casual", "--out", "d"}, "from its recording"},
      {{"--strategy", "casual", "--days", "1", "--out", "d", "--fault", "nothing"}, "unknown fault"},
      {{"--days"}, "wants a value"},
  };
  for (const Case& line : cases) {
    SCOPED_TRACE(line.args.front() + " " + (line.args.size() > 1 ? line.args[1] : ""));
    if (std::string(line.refused).empty()) {
      EXPECT_NO_THROW(ParseSimOptions(line.args));
    } else {
      try {
        ParseSimOptions(line.args);
        ADD_FAILURE() << "accepted";
      } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(line.refused), std::string::npos) << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace sim
