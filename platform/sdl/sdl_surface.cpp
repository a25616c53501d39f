/*
 * Keeps SDL.h out of the header by freeing surfaces here.
 */
#include "platform/sdl/sdl_surface.h"

#include <SDL.h>

namespace platform {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace platform
