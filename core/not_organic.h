#pragma once
// The gate of the cash features (cash counter, cash bubbles). It always reads
// true and ignores assignments, so those features are always on; it is kept
// as a flag so the code that tests it reads as it is meant.

namespace game {

class NotOrganicFlag {
 public:
  constexpr operator bool() const { return true; }
  constexpr NotOrganicFlag& operator=(bool) { return *this; }
};

}  // namespace game
