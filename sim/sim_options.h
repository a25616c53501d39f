#pragma once
// The command line of tarnvale-sim:
//
//   tarnvale-sim --strategy casual|video|idler --days N [--hours N] [--seed S]
//                [--step SECONDS] --out DIR [--record FILE]
//   tarnvale-sim --replay FILE --out DIR
//
// --days and --hours add up to the span of virtual time (at least one of
// them); --step is the virtual time of a frame (default 0.1 s); --record
// writes the input stream; --replay plays one back with the strategy, seed,
// step and span it recorded. --fault NAME breaks one invariant reading on
// purpose (for the tests of the simulator).

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/invariant_checks.h"

namespace sim {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SimOptions {
  std::string strategy;
  double days = 0;
  double hours = 0;
  uint32_t seed = 1;
  double step = 0.1;
  std::string out;
  std::optional<std::string> record;
  std::optional<std::string> replay;
  Fault fault = Fault::None;

  double SpanSeconds() const { return (days * 24 + hours) * 3600; }
};

extern const char* const kUsage;

// Throws UsageError with the reason.
SimOptions ParseSimOptions(const std::vector<std::string>& args);

}  // namespace sim
