#pragma once
// One input of a simulated player, as recorded and replayed: the automation
// driver's press or drag by path, or leaving and coming back to the game,
// stamped with the frame it was given at (stepped frames since the first
// launch) and its virtual time.
//
// Text form, one line each, paths quoted as in automation scripts:
//   <frame> <seconds> click "Canvas/MainUI/btn_Buy"
//   <frame> <seconds> drag "Canvas/Spaces/9" "Canvas/Spaces/10"
//   <frame> <seconds> quit
//   <frame> <seconds> absent 14400
//   <frame> <seconds> launch

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace sim {

struct InputCommand {
  enum class Kind { Click, Drag, Quit, Absent, Launch };
  int64_t frame = 0;
  double seconds = 0;
  Kind kind = Kind::Click;
  std::string from;  // the pressed node, or where a drag starts
  std::string to;    // where a drag ends
  double absentSeconds = 0;
};

std::string ToLine(const InputCommand& command);
// Throws std::runtime_error naming the line for a line it cannot read.
InputCommand ParseInputLine(const std::string& line);

// The header of a recording: what the run was, so a replay runs the same.
struct RecordingHeader {
  std::string strategy;
  uint32_t seed = 0;
  double step = 0;
  double spanSeconds = 0;
};

void WriteHeader(std::ostream& out, const RecordingHeader& header);
struct Recording {
  RecordingHeader header;
  std::vector<InputCommand> commands;
};
Recording ReadRecording(std::istream& in);

}  // namespace sim
