#pragma once
// Text scripts for the automation driver, one command per line:
//
//   # a comment
//   frames 3                     run three frames
//   advance 1.5                  run frames for 1.5 s (alias: wait)
//   click Canvas/btn_Buy         press and release on a node (alias: press)
//   down PATH / up PATH          half a click
//   drag Board/0/0 Board/5       drag a node onto another
//   wait-for PATH [SECONDS]      until the node exists, is active and on show (default 10 s)
//   wait-gone PATH [SECONDS]     until the node is gone, inactive or hidden
//   expect-active PATH           fail unless the node exists, is active and on show
//   expect-missing PATH          fail unless the node is gone, inactive or hidden
//   focus on|off                 application focus
//   dump [FILE]                  the node tree, to FILE or standard output
//   screenshot FILE              the current frame as PNG (window only)
//   quit                         stop the script and quit
//
// Arguments are separated by spaces; put a path with spaces in double quotes.

#include <ostream>
#include <string>
#include <vector>

#include "platform/automation/automation_driver.h"

namespace platform {

struct ScriptResult {
  bool ok = true;
  bool quit = false;
  std::string error;  // "script.txt:4: no node \"Canvas/btn\"" when not ok
};

// Splits a command line into words, honouring double quotes.
std::vector<std::string> SplitScriptLine(const std::string& line);

ScriptResult RunAutomationScript(AutomationDriver& driver, const std::string& text, const std::string& script_name,
                                 std::ostream& out);

}  // namespace platform
