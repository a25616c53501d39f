#pragma once
// How long a failed weather query waits before it is asked again: one second
// after the first failure, then twice as long after each further failure in a
// row, less up to a quarter at random so that many players do not ask in
// step, and never longer than the cap.

namespace game {

// `failuresInARow` counts the failure just met (1 for the first);
// `unitRandom` is a random number in [0, 1).
double RetryDelaySeconds(int failuresInARow, double capSeconds, double unitRandom);

}  // namespace game
