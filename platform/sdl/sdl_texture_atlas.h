#pragma once
// Small pictures and texts of one SDL renderer share large textures, pages,
// so that pictures and texts drawn one after another use one texture and go
// to the GPU in one batch. (A software GL such as llvmpipe keeps tens of
// kilobytes for each change of texture until the frame is shown: a frame
// that changes texture hundreds of times costs tens of megabytes.)
//
// Each image sits on its page inside a border of its own edge pixels, so
// filtering at its edges reads what it reads in a texture of its own (which
// clamps to its edges). Larger images get textures of their own.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/shelf_packer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// Where an image is: a texture and the part of it (texture coordinates) it covers.
struct TextureRegion {
  SDL_Texture* texture = nullptr;
  float u0 = 0;
  float v0 = 0;
  float u1 = 1;
  float v1 = 1;

  // A point of the image (0..1 each way) on the texture.
  float U(float u) const { return u0 + u * (u1 - u0); }
  float V(float v) const { return v0 + v * (v1 - v0); }
};

class SdlTextureAtlas {
 public:
  static constexpr int kPageSize = 512;
  // The largest image a page takes, its border included.
  static constexpr int kWidestOnPage = 512;
  static constexpr int kTallestOnPage = 256;

  // An image stored on a page or (larger ones) in a texture of its own.
  struct Entry {
    TextureRegion region;
    std::optional<PackedPlace> place;  // on a page; none: the texture is its own
  };

  explicit SdlTextureAtlas(SDL_Renderer* renderer) : renderer_(renderer), packer_(kPageSize) {}
  ~SdlTextureAtlas();
  SdlTextureAtlas(const SdlTextureAtlas&) = delete;
  SdlTextureAtlas& operator=(const SdlTextureAtlas&) = delete;

  // Copies the surface into the atlas; nothing (SDL_GetError says why) when
  // no texture could be made.
  std::optional<Entry> Store(SDL_Surface* surface);
  // Asked before a page is added: drops what can be made again (texts not
  // drawn lately), true when it gave room back.
  void SetRoomMaker(std::function<bool()> make_room) { make_room_ = std::move(make_room); }
  // Gives the entry's room or texture back.
  void Drop(const Entry& entry);

  int Pages() const { return static_cast<int>(pages_.size()); }

 private:
  std::optional<Entry> StoreOnPage(SDL_Surface* surface);
  SDL_Texture* Page(int index);

  SDL_Renderer* renderer_;
  ShelfPacker packer_;
  std::vector<SDL_Texture*> pages_;
  std::function<bool()> make_room_;
};

}  // namespace platform
