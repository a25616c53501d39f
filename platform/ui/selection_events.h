#pragma once
// Keyboard focus: one element at a time is selected (a text field being
// typed into); it gets the typed text and the editing keys.

#include <string>

#include "platform/ui/input_events.h"

namespace platform {

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKeyDown(InputSink::Key key) = 0;
};

}  // namespace platform
