#pragma once
// An SDL surface that frees itself.

#include <memory>

struct SDL_Surface;

namespace platform {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace platform
