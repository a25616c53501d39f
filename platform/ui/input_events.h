#pragma once
// Raw input as a window backend reports it, in reference-layout coordinates
// (720 x 1280, origin bottom left). The pointer event system turns it into
// press, click, drag and drop events on nodes.

#include <string>

#include "platform/runtime/math.h"

namespace platform {

class InputSink {
 public:
  virtual ~InputSink() = default;
  // pointer_id: 0 for the mouse, 1 + finger index for touches.
  virtual void PointerDown(int pointer_id, Vec2 position) = 0;
  virtual void PointerMove(int pointer_id, Vec2 position) = 0;
  virtual void PointerUp(int pointer_id, Vec2 position) = 0;
  virtual void Scroll(Vec2 /*position*/, Vec2 /*delta*/) {}
  // UTF-8 text typed while a text field has the keyboard.
  virtual void TextInput(const std::string& /*utf8*/) {}
  // Editing keys for text fields.
  enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
  virtual void KeyDown(Key /*key*/) {}
};

}  // namespace platform
