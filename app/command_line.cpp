/*
 * Turns the program's arguments into a CommandLine, reading from index 1 because index 0 is the
 * program name. A word is split into flag and inline value where it has one, then matched against
 * the known flags, with the value and no_value helpers fetching or refusing a value. The first
 * error ends the parse and leaves the fields set so far. Nothing is carried out here: --help just
 * sets a field, and the words after it are still parsed.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace app {
namespace {

// The whole text must be a finite number of at least 0: "2.5" passes, "2s" leaves a letter unread,
// "-1" is negative and "inf" is not finite. out may be written even when the answer is false, as
// with "-1".
bool ParseSeconds(std::string_view text, double& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && std::isfinite(out) && out >= 0;
}

// The type of out sets the range: 4294967295 fits, while 4294967296 gives a range error. A minus
// sign is not accepted for an unsigned type.
bool ParseSeed(std::string_view text, uint32_t& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

}  // namespace

// Written by hand, so a flag added to ParseCommandLine needs its line here too.
std::string UsageText() {
  return "usage: tarnvale [options]\n"
         "  --headless             run without a window, on a virtual clock\n"
         "  --quit-after SECONDS   quit through the normal quit path after SECONDS\n"
         "  --data-dir DIR         packaged data files (default: the data/ folder of the build,\n"
         "                         else share/tarnvale of the install prefix)\n"
         "  --home DIR             private data directory (default: $XDG_DATA_HOME/tarnvale,\n"
         "                         else ~/.local/share/tarnvale)\n"
         "  --settings FILE        settings file (default: $XDG_CONFIG_HOME/tarnvale/settings.json)\n"
         "  --log                  keep developer log output on, to standard error\n"
         "  --script FILE          run an automation script, then quit\n"
         "  --screenshot FILE      save the last frame as PNG at quit (window only)\n"
         "  --seed N               seed the random source (0 to 4294967295)\n"
         "  --renderer auto|gpu|software\n"
         "                         how the window draws (default auto: software where the\n"
         "                         display offers no GPU, as under Xvfb)\n"
         "  --help                 show this text\n"
         "  --version              show the version\n";
}

CommandLineParse ParseCommandLine(int argc, const char* const* argv) {
  CommandLineParse result;
  CommandLine& line = result.line;
  for (int i = 1; i < argc; ++i) {
    std::string_view word = argv[i];
    std::string_view flag = word;
    std::optional<std::string_view> inline_value;
    // The split is at the first "=", so --home=/a=b gives the flag --home and the value /a=b.
    if (const size_t equals = word.find('='); word.starts_with("--") && equals != std::string_view::npos) {
      flag = word.substr(0, equals);
      inline_value = word.substr(equals + 1);
    }
    // Without an inline value this takes the next word and advances i, so the loop does not read
    // that word as a flag. The word is taken whatever it looks like: --home --log sets home to
    // "--log". An inline value may be empty, which the branches below reject.
    auto value = [&]() -> std::optional<std::string_view> {
      if (inline_value) return inline_value;
      if (i + 1 < argc) return std::string_view(argv[++i]);
      result.error = std::string(flag) + " needs a value";
      return std::nullopt;
    };
    // Makes --log=1 an error instead of ignoring the value.
    auto no_value = [&] {
      if (inline_value) result.error = std::string(flag) + " takes no value";
      return !inline_value;
    };

    if (flag == "--headless") {
      if (no_value()) line.headless = true;
    } else if (flag == "--log") {
      if (no_value()) line.log = true;
    } else if (flag == "--help" || flag == "-h") {
      if (no_value()) line.help = true;
    } else if (flag == "--version") {
      if (no_value()) line.version = true;
    } else if (flag == "--quit-after") {
      if (auto text = value()) {
        // Parsed into a local, so a rejected number leaves quit_after_seconds unset.
        double seconds = 0;
        if (ParseSeconds(*text, seconds)) {
          line.quit_after_seconds = seconds;
        } else {
          result.error = "--quit-after needs a number of seconds, not \"" + std::string(*text) + "\"";
        }
      }
    } else if (flag == "--seed") {
      if (auto text = value()) {
        uint32_t seed = 0;
        if (ParseSeed(*text, seed)) {
          line.seed = seed;
        } else {
          result.error = "--seed needs a whole number from 0 to 4294967295, not \"" + std::string(*text) + "\"";
        }
      }
    } else if (flag == "--renderer") {
      if (auto text = value()) {
        if (*text == "auto" || *text == "gpu" || *text == "software") {
          line.renderer = std::string(*text);
        } else {
          result.error = "--renderer needs auto, gpu or software, not \"" + std::string(*text) + "\"";
        }
      }
    } else if (flag == "--data-dir" || flag == "--home" || flag == "--settings" || flag == "--script" ||
               flag == "--screenshot") {
      if (auto text = value()) {
        // Catches --home= and an empty quoted word, so a path field that is set holds some text.
        if (text->empty()) {
          result.error = std::string(flag) + " needs a non-empty path";
        } else {
          // Chooses the field by reference for the assignment below. script is the fallback, so a
          // new path flag needs its own arm here as well as a place in the condition above.
          std::optional<std::string>& target = flag == "--data-dir"     ? line.data_dir
                                               : flag == "--home"       ? line.home
                                               : flag == "--settings"   ? line.settings
                                               : flag == "--screenshot" ? line.screenshot
                                                                        : line.script;
          target = std::string(*text);
        }
      }
    } else {
      // Quotes the word as typed, including any "=" part. A plain word without dashes ends up here
      // too, as there are no positional arguments.
      result.error = "unknown option \"" + std::string(word) + "\"";
    }
    // Checked after each word, so a later error cannot overwrite the first. Repeating a flag is no
    // error; the last value stays.
    if (!result.error.empty()) return result;
  }
  return result;
}

}  // namespace app
