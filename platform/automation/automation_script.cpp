/*
 * Runs a text script against an AutomationDriver, one line at a time. RunAutomationScript skips
 * blank and comment lines, splits the others with SplitScriptLine and passes the words to
 * RunCommand, which chooses the driver call by the first word. Commands report failure by
 * throwing; the runner catches it, stops at that line and returns the message with the script name
 * and line number.
 */
#include "platform/automation/automation_script.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

constexpr double kDefaultWaitSeconds = 10;

// The whole text must be one number: "1.5s" fails because parsing stops before the s, and an empty
// text or "-1" fails too. from_chars also takes no leading space or plus sign.
double ParseSeconds(const std::string& text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) {
    throw AutomationError("\"" + text + "\" is not a number of seconds");
  }
  return value;
}

// The words include the command itself, so the list must not be empty, and "drag A B" counts as
// two arguments.
void ExpectArgs(const std::vector<std::string>& words, size_t least, size_t most) {
  const size_t given = words.size() - 1;
  if (given < least || given > most) {
    throw AutomationError(
        words[0] + " takes " +
        (least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most)) +
        " argument(s), got " + std::to_string(given));
  }
}

// Active and on show: what a player can see.
bool IsActive(AutomationDriver& driver, const std::string& path) {
  // A node that does not exist counts as not active, which lets wait-gone and expect-missing
  // succeed on a path that was never there.
  Node* node = driver.Find(path);
  return node && node->ActiveInHierarchy() && node->ShownInHierarchy();
}

// Runs one command; returns true when the script asked to quit.
bool RunCommand(AutomationDriver& driver, const std::vector<std::string>& words, std::ostream& out) {
  const std::string& command = words[0];
  if (command == "frames") {
    ExpectArgs(words, 1, 1);
    // The count goes through the seconds parser, so a fraction is accepted and cut off by the
    // cast: 2.9 runs two frames.
    const double count = ParseSeconds(words[1]);
    driver.Frames(static_cast<int>(count));
  } else if (command == "advance" || command == "wait") {
    ExpectArgs(words, 1, 1);
    driver.Advance(ParseSeconds(words[1]));
  } else if (command == "click" || command == "press") {
    ExpectArgs(words, 1, 1);
    driver.Click(words[1]);
  } else if (command == "down") {
    ExpectArgs(words, 1, 1);
    driver.Down(words[1]);
  } else if (command == "up") {
    ExpectArgs(words, 1, 1);
    driver.Up(words[1]);
  } else if (command == "drag") {
    ExpectArgs(words, 2, 2);
    driver.Drag(words[1], words[2]);
  } else if (command == "wait-for" || command == "wait-gone") {
    ExpectArgs(words, 1, 2);
    const double timeout = words.size() > 2 ? ParseSeconds(words[2]) : kDefaultWaitSeconds;
    // One comparison serves both commands: wait-for waits until IsActive gives true, wait-gone
    // until it gives false.
    const bool want_active = command == "wait-for";
    const std::string& path = words[1];
    if (!driver.WaitFor([&] { return IsActive(driver, path) == want_active; }, timeout)) {
      std::ostringstream message;
      message << "\"" << path << "\" still " << (want_active ? "missing" : "there") << " after " << timeout << " s";
      throw AutomationError(message.str());
    }
  } else if (command == "expect-active") {
    ExpectArgs(words, 1, 1);
    if (!IsActive(driver, words[1])) throw AutomationError("\"" + words[1] + "\" is not there and active");
  } else if (command == "expect-missing") {
    ExpectArgs(words, 1, 1);
    if (IsActive(driver, words[1])) throw AutomationError("\"" + words[1] + "\" is there and active");
  } else if (command == "focus") {
    ExpectArgs(words, 1, 1);
    if (words[1] != "on" && words[1] != "off") throw AutomationError("focus takes on or off");
    driver.Focus(words[1] == "on");
  } else if (command == "dump") {
    ExpectArgs(words, 0, 1);
    if (words.size() == 1) {
      out << driver.DumpTree();
    } else {
      // The stream is tested only after the write, which also catches a file that could not be
      // opened, as writing to such a stream does nothing.
      std::ofstream file(words[1]);
      file << driver.DumpTree();
      if (!file) throw AutomationError("cannot write " + words[1]);
    }
  } else if (command == "screenshot") {
    ExpectArgs(words, 1, 1);
    driver.Screenshot(words[1]);
  } else if (command == "quit") {
    ExpectArgs(words, 0, 0);
    return true;
  } else {
    throw AutomationError("unknown command \"" + command + "\"");
  }
  return false;
}

}  // namespace

// Quotes switch the mode without ending the word, so a"b c"d becomes the single word ab cd. There
// is no escape, so a word cannot contain a double quote.
std::vector<std::string> SplitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool in_word = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      // Marks a word even if no letter follows, so "" yields an empty argument instead of
      // vanishing.
      in_word = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (in_word) words.push_back(std::move(word));
      // A moved-from string has unspecified contents, so it is emptied before the next word is
      // built in it.
      word.clear();
      in_word = false;
    } else {
      word += c;
      in_word = true;
    }
  }
  // A quote has to close on its own line, since each line is split separately.
  if (quoted) throw AutomationError("unclosed quote");
  if (in_word) words.push_back(std::move(word));
  return words;
}

ScriptResult RunAutomationScript(AutomationDriver& driver, const std::string& text, const std::string& script_name,
                                 std::ostream& out) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t first = line.find_first_not_of(" \t\r");
    // The # counts only as the first character after blanks; further along it is ordinary text, so
    // a command cannot be followed by a comment. Carriage returns count as blanks, which lets
    // files with Windows line ends work.
    if (first == std::string::npos || line[first] == '#') continue;
    try {
      const std::vector<std::string> words = SplitScriptLine(line);
      // Quitting is a success: ok and quit are both set, and the remaining lines are not run.
      if (RunCommand(driver, words, out)) return {true, true, {}};
    } catch (const std::exception& error) {
      // A failure on the third line of a.txt reads "a.txt:3: " and then the message. Skipped lines
      // count too, so the number matches the file.
      return {false, false, script_name + ":" + std::to_string(number) + ": " + error.what()};
    }
  }
  return {};
}

}  // namespace platform
