#pragma once
// Picture textures of one SDL renderer, loaded from their PNG files on first
// use and kept for the renderer's life. A picture that cannot be decoded is
// reported once and then drawn as nothing.

#include <string>
#include <unordered_map>

#include "platform/res/picture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlPictureCache {
 public:
  explicit SdlPictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlPictureCache();
  SdlPictureCache(const SdlPictureCache&) = delete;
  SdlPictureCache& operator=(const SdlPictureCache&) = delete;

  // Null when the picture's file cannot be decoded.
  SDL_Texture* Get(const Picture& picture);
  // The picture's coverage: white where it is opaque, with its alpha. Null
  // when the file cannot be decoded.
  SDL_Texture* GetSilhouette(const Picture& picture);
  size_t Loads() const { return loads_; }

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
  std::unordered_map<std::string, SDL_Texture*> silhouettes_;
  size_t loads_ = 0;
};

}  // namespace platform
