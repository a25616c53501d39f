#pragma once

#include <stdexcept>

namespace platform {

// The window, the renderer or the font could not be set up; the message says why.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No display to open a window on (no X server or Wayland compositor).
class NoDisplayError : public RenderError {
 public:
  using RenderError::RenderError;
};

}  // namespace platform
