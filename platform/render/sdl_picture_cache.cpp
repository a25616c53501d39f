/*
 * Loads each picture file's texture on first request and keeps it, keyed by file path, until the
 * cache is destroyed.
 */
#include "platform/render/sdl_picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/runtime/failure.h"

namespace platform {

SdlPictureCache::~SdlPictureCache() {
  for (auto& [file, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* SdlPictureCache::Get(const Picture& picture) {
  const std::string key = picture.file.string();
  if (auto found = textures_.find(key); found != textures_.end()) return found->second;
  ++loads_;
  SDL_Texture* texture = IMG_LoadTexture(renderer_, key.c_str());
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    ReportFailure("picture \"" + picture.path + "\"", std::string("cannot decode ") + key + ": " + IMG_GetError());
  }
  // A failed load is stored too, as null, so later requests return null without decoding the file
  // or reporting the failure again.
  textures_.emplace(key, texture);
  return texture;
}

}  // namespace platform
