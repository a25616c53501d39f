#pragma once
// Turns SDL's mouse, touch, wheel, text and key events into InputSink calls
// in reference-layout coordinates (the letterbox of the window's points).
// The mouse is pointer 0; each finger takes the lowest free pointer id from 1
// while it touches. Mouse events that SDL makes up from touches are dropped,
// so a touch is not seen twice.

#include <cstdint>
#include <vector>

#include "platform/render/letterbox.h"
#include "platform/ui/input_events.h"

union SDL_Event;

namespace platform {

class SdlInputTranslator {
 public:
  // Passes one event on; returns whether it was an input event.
  bool Translate(const SDL_Event& event, const Letterbox& window_points, InputSink& sink);

 private:
  int PointerForFinger(int64_t finger, bool pressing);
  void ReleaseFinger(int64_t finger);

  std::vector<int64_t> fingers_;  // slot i holds the finger of pointer i + 1; -1 when free
  Vec2 mouse_position_;
};

}  // namespace platform
