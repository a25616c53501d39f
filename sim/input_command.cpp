/*
 * Turns recorded inputs into text lines and back. ToLine and ParseInputLine are a pair and must
 * agree on verbs and argument counts, as must WriteHeader and ReadRecording on the header's keys.
 * ReadRecording checks the header first and then parses the commands in file order; the first bad
 * line ends the reading with an exception.
 */
#include "sim/input_command.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "platform/automation/automation_script.h"

namespace sim {

namespace {

constexpr const char* kHeaderStart = "# tarnvale-sim input:";

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Shortest text that reads back as the same double.
std::string Exact(double value) {
  char text[40];
  // Seventeen significant digits bring any finite double back unchanged, so 0.1 is written as
  // 0.10000000000000001. A rounded step or time would make a replay differ from its recording.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace

// Frame and time lead every line, whatever the kind: a quit at frame 120 and 2 seconds becomes
// "120 2 quit".
std::string ToLine(const InputCommand& command) {
  std::string line = std::to_string(command.frame) + " " + Exact(command.seconds) + " ";
  switch (command.kind) {
    case InputCommand::Kind::Click: return line + "click " + Quoted(command.from);
    case InputCommand::Kind::Drag: return line + "drag " + Quoted(command.from) + " " + Quoted(command.to);
    case InputCommand::Kind::Quit: return line + "quit";
    case InputCommand::Kind::Absent: return line + "absent " + Exact(command.absentSeconds);
    case InputCommand::Kind::Launch: return line + "launch";
  }
  return line;
}

InputCommand ParseInputLine(const std::string& line) {
  const std::vector<std::string> words = platform::SplitScriptLine(line);
  auto fail = [&line] { throw std::runtime_error("not an input line: " + line); };
  if (words.size() < 3) fail();
  InputCommand command;
  // stoll and stod throw their own exceptions for text that is no number or out of range; these
  // are replaced by the one error that quotes the line.
  try {
    command.frame = std::stoll(words[0]);
    command.seconds = std::stod(words[1]);
  } catch (const std::exception&) {
    fail();
  }
  const std::string& verb = words[2];
  // The count must match the verb exactly, so a drag with one path or a quit with an extra word is
  // refused instead of half read.
  const size_t arguments = words.size() - 3;
  if (verb == "click" && arguments == 1) {
    command.kind = InputCommand::Kind::Click;
    command.from = words[3];
  } else if (verb == "drag" && arguments == 2) {
    command.kind = InputCommand::Kind::Drag;
    command.from = words[3];
    command.to = words[4];
  } else if (verb == "quit" && arguments == 0) {
    command.kind = InputCommand::Kind::Quit;
  } else if (verb == "launch" && arguments == 0) {
    command.kind = InputCommand::Kind::Launch;
  } else if (verb == "absent" && arguments == 1) {
    command.kind = InputCommand::Kind::Absent;
    try {
      command.absentSeconds = std::stod(words[3]);
    } catch (const std::exception&) {
      fail();
    }
  } else {
    fail();
  }
  return command;
}

// Writes key and value pairs separated by spaces. The reader takes one word per value, so a
// strategy name must not contain a space.
void WriteHeader(std::ostream& out, const RecordingHeader& header) {
  out << kHeaderStart << " strategy " << header.strategy << " seed " << header.seed << " step " << Exact(header.step)
      << " span " << Exact(header.spanSeconds) << "\n";
}

Recording ReadRecording(std::istream& in) {
  Recording recording;
  std::string line;
  // rfind with position 0 matches only at the start of the line, which makes it a prefix test.
  if (!std::getline(in, line) || line.rfind(kHeaderStart, 0) != 0) {
    throw std::runtime_error("not a tarnvale-sim recording (its first line is not \"" + std::string(kHeaderStart) +
                             " ...\")");
  }
  std::istringstream header(line.substr(std::string(kHeaderStart).size()));
  std::string key;
  // Keys are matched by name, so their order is free, but an unknown key is an error.
  while (header >> key) {
    if (key == "strategy") header >> recording.header.strategy;
    else if (key == "seed") header >> recording.header.seed;
    else if (key == "step") header >> recording.header.step;
    else if (key == "span") header >> recording.header.spanSeconds;
    else throw std::runtime_error("unknown key in the recording's header: " + key);
  }
  // A missing or unreadable step or span is left at 0 and caught here. The seed is not checked,
  // since 0 is a valid seed.
  if (recording.header.step <= 0 || recording.header.spanSeconds <= 0 || recording.header.strategy.empty()) {
    throw std::runtime_error("the recording's header lacks its strategy, step or span");
  }
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    recording.commands.push_back(ParseInputLine(line));
  }
  return recording;
}

}  // namespace sim
