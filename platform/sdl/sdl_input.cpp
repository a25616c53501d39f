/*
 * Sorts each SDL event by type, maps its position through the letterbox and calls the matching
 * InputSink method before returning. Two pieces of state outlive a call: the last mouse position,
 * which gives wheel events their place, and the finger table, which keeps a touch on one pointer
 * id from press to release. Events dropped on purpose still count as input; only unlisted types
 * return false.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace platform {
namespace {

constexpr int64_t kFreeSlot = -1;

// Covers only keys that edit or navigate; typed characters arrive separately as SDL_TEXTINPUT, so
// mapping them here too would deliver them twice.
std::optional<InputSink::Key> EditingKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return InputSink::Key::Backspace;
    case SDLK_DELETE: return InputSink::Key::Delete;
    case SDLK_LEFT: return InputSink::Key::Left;
    case SDLK_RIGHT: return InputSink::Key::Right;
    case SDLK_HOME: return InputSink::Key::Home;
    case SDLK_END: return InputSink::Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return InputSink::Key::Enter;
    case SDLK_ESCAPE: return InputSink::Key::Escape;
    default: return std::nullopt;
  }
}

}  // namespace

// With fingers 7 and 9 down, they are pointers 1 and 2. If 7 lifts, finger 12 takes slot 0 and
// becomes pointer 1, while 9 stays pointer 2.
int SdlInputTranslator::PointerForFinger(int64_t finger, bool pressing) {
  for (size_t slot = 0; slot < fingers_.size(); ++slot) {
    if (fingers_[slot] == finger) return static_cast<int>(slot) + 1;
  }
  if (!pressing) return -1;
  auto free = std::find(fingers_.begin(), fingers_.end(), kFreeSlot);
  // Growing may move the storage, so the iterator is taken anew from insert.
  if (free == fingers_.end()) free = fingers_.insert(fingers_.end(), kFreeSlot);
  *free = finger;
  return static_cast<int>(free - fingers_.begin()) + 1;
}

void SdlInputTranslator::ReleaseFinger(int64_t finger) {
  // The slot is blanked, not erased: erasing would shift later fingers and change their pointer
  // ids mid-touch.
  std::replace(fingers_.begin(), fingers_.end(), finger, kFreeSlot);
}

bool SdlInputTranslator::Translate(const SDL_Event& event, const Letterbox& window_points, InputSink& sink) {
  const auto at = [&](float x, float y) { return window_points.ToReference({x, y}); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      mouse_position_ = at(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        sink.PointerDown(0, mouse_position_);
      } else {
        sink.PointerUp(0, mouse_position_);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_position_ = at(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      sink.PointerMove(0, mouse_position_);
      return true;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      sink.Scroll(mouse_position_, {event.wheel.preciseX, event.wheel.preciseY});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const Vec2 position =
          at(event.tfinger.x * window_points.window_size.x, event.tfinger.y * window_points.window_size.y);
      const int pointer = PointerForFinger(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (pointer < 0) return true;  // a finger that went down before we listened
      if (event.type == SDL_FINGERDOWN) {
        sink.PointerDown(pointer, position);
      } else if (event.type == SDL_FINGERMOTION) {
        sink.PointerMove(pointer, position);
      } else {
        sink.PointerUp(pointer, position);
        ReleaseFinger(event.tfinger.fingerId);
      }
      return true;
    }
    case SDL_TEXTINPUT: sink.TextInput(event.text.text); return true;
    case SDL_KEYDOWN:
      // Key repeats are not filtered, so holding Backspace keeps sending KeyDown.
      if (auto key = EditingKey(event.key.keysym.sym)) sink.KeyDown(*key);
      return true;
    default: return false;
  }
}

}  // namespace platform
