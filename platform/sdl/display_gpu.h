#pragma once
// Whether a window's GL would run on a graphics card. An X server without
// the DRI2 and DRI3 extensions (Xvfb, most remote displays) gives GL clients
// no access to a GPU: their GL is a software rasterizer, which pays for
// every pixel of a full-window present each frame, where SDL's own software
// renderer updates only the rectangles that changed.

struct SDL_Window;

namespace platform {

// False when GL on the window's display is known to be drawn by the CPU: an
// X server offering neither DRI3 nor DRI2, or LIBGL_ALWAYS_SOFTWARE set (to
// anything but 0). True otherwise, including displays it cannot ask.
bool DisplayDrawsWithGpu(SDL_Window* window);

}  // namespace platform
