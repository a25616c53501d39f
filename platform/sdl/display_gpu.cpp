#include "platform/sdl/display_gpu.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

bool MesaForcedToSoftware() {
  const char* value = std::getenv("LIBGL_ALWAYS_SOFTWARE");
  return value && *value && std::string_view(value) != "0";
}

#if defined(SDL_VIDEO_DRIVER_X11)
// Asks the X server through the Xlib SDL has already loaded (it loads it at
// run time, so the game does not link it); `asked` stays false without it.
bool XServerOffersDirectRendering(Display* display, bool& asked) {
  asked = false;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return false;
  using QueryExtension = decltype(&XQueryExtension);
  const auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
  bool offered = false;
  if (query) {
    asked = true;
    int opcode = 0;
    int event = 0;
    int error = 0;
    offered = query(display, "DRI3", &opcode, &event, &error) || query(display, "DRI2", &opcode, &event, &error);
  }
  dlclose(xlib);
  return offered;
}
#endif

}  // namespace

bool DisplayDrawsWithGpu(SDL_Window* window) {
  if (MesaForcedToSoftware()) return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    bool asked = false;
    const bool offered = XServerOffersDirectRendering(info.info.x11.display, asked);
    if (asked) return offered;
  }
#else
  (void)window;
#endif
  return true;
}

}  // namespace platform
