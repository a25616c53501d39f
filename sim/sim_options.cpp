/*
 * Turns the argument list into SimOptions in one pass, then checks the result as a whole. Numbers
 * are range-checked in Number as they are read, while the rules between flags wait until the loop
 * is over, so flags may come in any order. A flag given twice keeps its last value.
 */
#include "sim/sim_options.h"

#include <cmath>

namespace sim {

const char* const kUsage =
    "usage: tarnvale-sim --strategy casual|video|idler --days N [--hours N] [--seed S] [--step SECONDS]\n"
    "                    --out DIR [--record FILE]\n"
    "       tarnvale-sim --replay FILE --out DIR\n";

namespace {

double Number(const std::string& flag, const std::string& text, double lowest) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // Trailing text is refused: "12x" leaves used at 2 of 3 characters. stod also reads "inf" and
  // "nan", which the finite test turns away.
  if (used != text.size() || !std::isfinite(value) || value < lowest) {
    throw UsageError(flag + " wants a number of at least " + std::to_string(lowest) + ", not \"" + text + "\"");
  }
  return value;
}

}  // namespace

SimOptions ParseSimOptions(const std::vector<std::string>& args) {
  SimOptions options;
  bool spanGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves i onto the value, so the loop's own step then passes it; flag still refers to the flag
    // itself.
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(flag + " wants a value");
      return args[++i];
    };
    if (flag == "--strategy") {
      options.strategy = value();
      if (options.strategy != "casual" && options.strategy != "video" && options.strategy != "idler") {
        throw UsageError("unknown strategy \"" + options.strategy + "\" (casual, video, idler)");
      }
    } else if (flag == "--days") {
      options.days = Number(flag, value(), 0);
      spanGiven = true;
    } else if (flag == "--hours") {
      options.hours = Number(flag, value(), 0);
      spanGiven = true;
    } else if (flag == "--seed") {
      options.seed = static_cast<uint32_t>(Number(flag, value(), 0));
    } else if (flag == "--step") {
      options.step = Number(flag, value(), 1e-3);
    } else if (flag == "--out") {
      options.out = value();
    } else if (flag == "--record") {
      options.record = value();
    } else if (flag == "--replay") {
      options.replay = value();
    } else if (flag == "--fault") {
      try {
        options.fault = FaultNamed(value());
      } catch (const std::invalid_argument& error) {
        throw UsageError(error.what());
      }
    } else {
      throw UsageError("unknown argument \"" + flag + "\"");
    }
  }
  if (options.out.empty()) throw UsageError("--out DIR is missing");
  if (options.replay) {
    if (!options.strategy.empty() || spanGiven || options.record) {
      throw UsageError("--replay takes the strategy, seed, step and span from its recording");
    }
    // Strategy and span stay unset here; RunSim fills them in from the recording's header.
    return options;
  }
  if (options.strategy.empty()) throw UsageError("--strategy is missing");
  // With --days 1 --hours 2 the span is (1 * 24 + 2) * 3600 = 93600 s; --days 0 alone is given but
  // spans 0 s and is refused.
  if (!spanGiven || options.SpanSeconds() <= 0) throw UsageError("--days or --hours must give a span");
  return options;
}

}  // namespace sim
