/*
 * Turns a draw list into SDL geometry and repaints only the parts of the window that changed. Draw
 * measures each command into a pixel box, finds the damaged areas from these boxes and the
 * previous frame's, then clears and repaints each area with the commands that reach it. Triangles
 * collect in one shared batch, flushed when the texture, clip or blend mode changes and at the end
 * of an area. The measurements point into the picture and text caches, so those age their entries
 * only after the drawing. PresentFrame shows the result of the Draw calls before it.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/render_error.h"
#include "platform/runtime/rect_transform.h"
#include "platform/sdl/sdl_picture_cache.h"
#include "platform/sdl/sdl_text_cache.h"
#include "platform/sdl/sdl_texture_atlas.h"

namespace platform {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_FPoint ToSdl(Vec2 point) { return {point.x, point.y}; }

// The window pixels of a layout rectangle.
SDL_Rect PixelRect(const Letterbox& fit, const ClipRect& rect) {
  // The layout's y axis points up and the window's down, so the top edge comes from max.y.
  const Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
  const Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
  const int left = static_cast<int>(std::lround(top_left.x));
  const int top = static_cast<int>(std::lround(top_left.y));
  // The size is taken between rounded edges, so rectangles that share an edge still meet: edges at
  // 10.4 and 20.6 give left 10 and width 11. Inverted edges give a size of zero.
  return {left, top, std::max(0, static_cast<int>(std::lround(bottom_right.x)) - left),
          std::max(0, static_cast<int>(std::lround(bottom_right.y)) - top)};
}

// Plain shapes: no texture.
constexpr TextureRegion kNoPicture{};

// The window pixels a command may touch: its clip within the layout.
PixelBox ClipBox(const Letterbox& fit, const DrawCommand& command) {
  const ClipRect layout{{0, 0}, {kReferenceWidth, kReferenceHeight}};
  const SDL_Rect pixels = PixelRect(fit, command.clip ? command.clip->Intersect(layout) : layout);
  return {pixels.x, pixels.y, pixels.x + pixels.w, pixels.y + pixels.h};
}

SDL_Rect ToSdl(const PixelBox& box) { return {box.left, box.top, box.right - box.left, box.bottom - box.top}; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// A failed query counts as having alpha, which keeps the batch blended.
bool HasAlphaChannel(SDL_Texture* texture) {
  Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
  return SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_ISPIXELFORMAT_ALPHA(format);
}

bool AllOpaque(const std::vector<SDL_Vertex>& vertices) {
  return std::ranges::all_of(vertices, [](const SDL_Vertex& vertex) { return vertex.color.a == 255; });
}

}  // namespace

// Triangles waiting to be drawn with one texture, one clip and one blend mode.
struct SdlRenderer::Batch {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Rect clip{};
  BlendMode blend = BlendMode::Alpha;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indexes;

  // Flush draws with the stored texture, clip and blend mode, so it has to run before they are
  // replaced.
  void Use(SDL_Texture* next_texture, const SDL_Rect& next_clip, BlendMode next_blend) {
    if (next_texture != texture || !SameRect(next_clip, clip) || next_blend != blend) Flush();
    texture = next_texture;
    clip = next_clip;
    blend = next_blend;
  }
  // Offset for the next shape's indexes: after 4 vertices, its index 2 becomes 6. Read it after
  // Use, which may flush and start again from zero.
  int Base() const { return static_cast<int>(vertices.size()); }
  void Flush() {
    if (!indexes.empty()) {
      SDL_RenderSetClipRect(renderer, &clip);
      // Textured triangles blend by their texture's mode, plain ones by the
      // renderer's draw mode; both are set for each batch.
      SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      // An opaque picture drawn at full alpha covers what is under it: copied
      // without blending it looks the same, and SDL's software renderer then
      // scales it straight into the window instead of blending every pixel.
      if (mode == SDL_BLENDMODE_BLEND && texture && !HasAlphaChannel(texture) && AllOpaque(vertices)) {
        mode = SDL_BLENDMODE_NONE;
      }
      if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
      } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
      }
      SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indexes.data(),
                         static_cast<int>(indexes.size()));
    }
    vertices.clear();
    indexes.clear();
  }
};

// A text's texture and the window corners it is drawn at.
struct SdlRenderer::TextQuad {
  const TextTexture* texture = nullptr;
  // Top left, top right, bottom right, bottom left; DrawText's texture coordinates follow the same
  // order.
  Vec2 corners[4];
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontFace font, SDL_Window* window)
    : renderer_(renderer),
      window_(window),
      atlas_(std::make_unique<SdlTextureAtlas>(renderer)),
      pictures_(std::make_unique<SdlPictureCache>(*atlas_)),
      texts_(std::make_unique<SdlTextCache>(renderer, *atlas_, std::move(font))),
      batch_(std::make_unique<Batch>()) {
  batch_->renderer = renderer;
}

SdlRenderer::~SdlRenderer() {
  if (kept_frame_) SDL_DestroyTexture(kept_frame_);
}

Letterbox SdlRenderer::OutputLetterbox() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)});
}

const FontFace& SdlRenderer::Font() const { return texts_->Font(); }
uint64_t SdlRenderer::TextRenders() const { return texts_->Renders(); }
size_t SdlRenderer::PictureLoads() const { return pictures_->Loads(); }
std::u32string SdlRenderer::MissingGlyphs(std::string_view text) { return texts_->MissingGlyphs(text); }

// Makes the texture on first need and then returns the same one. Draw destroys it when the output
// size changes, so an existing texture already has the size asked for. One failure turns render
// targets off for this object's lifetime.
SDL_Texture* SdlRenderer::KeptFrame(int width, int height) {
  if (!render_targets_work_) return nullptr;
  if (!kept_frame_) {
    kept_frame_valid_ = false;
    if (!SDL_RenderTargetSupported(renderer_)) {
      render_targets_work_ = false;
      return nullptr;
    }
    kept_frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!kept_frame_) {
      render_targets_work_ = false;
      return nullptr;
    }
    // Copied pixel for pixel, replacing what the window held.
    SDL_SetTextureBlendMode(kept_frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept_frame_, SDL_ScaleModeNearest);
  }
  return kept_frame_;
}

void SdlRenderer::MeasureCommands(const DrawList& list, const Letterbox& fit) {
  boxes_.clear();
  clip_boxes_.clear();
  // Sized by the command count but indexed by text_index, which must stay below that count.
  text_quads_.assign(list.Commands().size(), TextQuad{});
  // Every shown picture is fetched each frame, drawn or not, so the cache
  // keeps what the kept frame still shows.
  regions_.clear();
  for (const DrawCommand& command : list.Commands()) {
    // The extents start inverted. A command that covers nothing leaves them so and gets an empty
    // box below.
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    const auto cover = [&](Vec2 corner) {
      left = std::min(left, corner.x);
      top = std::min(top, corner.y);
      right = std::max(right, corner.x);
      bottom = std::max(bottom, corner.y);
    };
    const TextureRegion* region = nullptr;
    if (command.kind == DrawCommand::Kind::Text) {
      TextQuad& quad = text_quads_[command.text_index];
      LayOutText(list.Text(command), fit, quad);
      if (quad.texture) std::ranges::for_each(quad.corners, cover);
    } else if ((region = CommandRegion(command))) {  // null: a picture that cannot be drawn
      for (const DrawVertex& vertex : list.VerticesOf(command)) cover(fit.ToWindow(vertex.position));
    }
    // Pushed for texts too, as null, so that regions_, clip_boxes_ and boxes_ keep one entry per
    // command at the same index.
    regions_.push_back(region);
    clip_boxes_.push_back(ClipBox(fit, command));
    // Linear filtering reaches a pixel past a shape's edge.
    const PixelBox reach{static_cast<int>(std::floor(left)) - 1, static_cast<int>(std::floor(top)) - 1,
                         static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
    // DrawArea skips commands with an empty box and relies on that for null regions: a picture
    // that cannot be drawn covers nothing, so its region is not dereferenced.
    boxes_.push_back(right > left && bottom > top ? reach.Intersect(clip_boxes_.back()) : PixelBox{});
  }
}

// A plain shape returns kNoPicture, not null: null means a picture that failed and is skipped,
// while a region without a texture still draws its triangles.
const TextureRegion* SdlRenderer::CommandRegion(const DrawCommand& command) {
  if (!command.picture) return &kNoPicture;
  return command.picture_use == PictureUse::Silhouette ? pictures_->GetSilhouette(*command.picture)
                                                       : pictures_->Get(*command.picture);
}

void SdlRenderer::Draw(const DrawList& list, const DrawList& previous) {
  const Letterbox fit = OutputLetterbox();
  const int width = static_cast<int>(fit.window_size.x);
  const int height = static_cast<int>(fit.window_size.y);
  MeasureCommands(list, fit);
  const PixelBox frame{0, 0, width, height};
  DamageRegion damage(frame);
  if (kept_width_ != width || kept_height_ != height) {
    // What was kept, in the window or a texture, no longer fits it.
    kept_frame_valid_ = false;
    kept_width_ = width;
    kept_height_ = height;
    if (kept_frame_) SDL_DestroyTexture(kept_frame_);
    kept_frame_ = nullptr;
  }
  SDL_Texture* kept = window_ ? nullptr : KeptFrame(width, height);
  if (kept && SDL_SetRenderTarget(renderer_, kept) != 0) {
    render_targets_work_ = false;
    kept = nullptr;
  }
  const bool keeps_frame = kept || window_;
  // The old pixels can be built upon only if they are valid, lie on the same background, and
  // previous_boxes_ has one box for each command of the previous list. With 5 commands and 4 boxes
  // the whole frame is drawn.
  const bool partial = keeps_frame && kept_frame_valid_ && kept_background_ == background_ &&
                       previous_boxes_.size() == previous.Commands().size();
  if (partial) {
    AddChangedCommands(previous, previous_boxes_, list, boxes_, damage);
  } else {
    damage.AddFrame();
  }
  pixels_drawn_ = 0;
  for (const PixelBox& area : damage.Boxes()) {
    DrawArea(list, fit, area);
    pixels_drawn_ += area.Area();
  }
  // Appended, not replaced: two Draw calls before a PresentFrame both leave pixels the display has
  // not received.
  if (window_) {
    for (const PixelBox& area : damage.Boxes()) unpresented_.push_back(ToSdl(area));
  }
  // Drawing went into the texture, so the target returns to the window first. The clip is lifted
  // so that the copy covers the whole output, even when no area was damaged.
  if (kept) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
  }
  if (keeps_frame) {
    kept_frame_valid_ = true;
    kept_background_ = background_;
  }
  std::swap(previous_boxes_, boxes_);
  // EndFrame may free cached textures, and regions_ and text_quads_ point into the caches, so it
  // comes after the last area; MeasureCommands fetches them afresh next frame.
  texts_->EndFrame();
  pictures_->EndFrame();
}

SDL_FPoint SdlRenderer::WindowPoint(Vec2 point) const {
  // SDL's software renderer copies an upright quad as a rectangle of whole
  // pixels, cutting its position and its size down separately: the slices
  // of a framed picture would leave gaps between them. On whole pixels they
  // meet exactly.
  if (window_) return {std::round(point.x), std::round(point.y)};
  return ToSdl(point);
}

void SdlRenderer::PresentFrame() {
  if (!window_) {
    SDL_RenderPresent(renderer_);
    pixels_presented_ = static_cast<long long>(kept_width_) * kept_height_;
    return;
  }
  // SDL queues render commands; they must reach the window's surface before its rectangles are
  // sent.
  SDL_RenderFlush(renderer_);
  pixels_presented_ = 0;
  for (const SDL_Rect& rect : unpresented_) pixels_presented_ += static_cast<long long>(rect.w) * rect.h;
  if (!unpresented_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, unpresented_.data(), static_cast<int>(unpresented_.size()));
  }
  unpresented_.clear();
}

void SdlRenderer::DrawArea(const DrawList& list, const Letterbox& fit, const PixelBox& area) {
  const SDL_Rect area_rect = ToSdl(area);
  SDL_RenderSetClipRect(renderer_, &area_rect);
  // Blending is off so that the black replaces the old pixels. What the background does not cover
  // stays black as the bars.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &area_rect);
  const SDL_Rect layout_pixels = PixelRect(fit, {{0, 0}, {kReferenceWidth, kReferenceHeight}});
  SDL_Rect background_rect{};
  // False when the area lies wholly in the bars, which then stay black. The background's own alpha
  // is ignored: it is filled at 255.
  if (SDL_IntersectRect(&layout_pixels, &area_rect, &background_rect)) {
    const SDL_Color background = ToSdl(background_);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(renderer_, &background_rect);
  }
  // Untextured triangles blend by the draw blend mode: translucent boxes and
  // shapes must blend like pictures do.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  if (fit.window_size.x <= 0 || fit.window_size.y <= 0) return;

  Batch& batch = *batch_;
  batch.texture = nullptr;
  batch.clip = area_rect;
  batch.blend = BlendMode::Alpha;
  const std::vector<DrawCommand>& commands = list.Commands();
  for (size_t index = 0; index < commands.size(); ++index) {
    const PixelBox box = boxes_[index].Intersect(area);
    if (box.IsEmpty()) continue;
    const DrawCommand& command = commands[index];
    // The clip is cut to this area as well: a command that reaches beyond it must not blend a
    // second time over pixels that were not cleared.
    const SDL_Rect clip = ToSdl(clip_boxes_[index].Intersect(area));
    if (command.kind == DrawCommand::Kind::Text) {
      DrawText(text_quads_[command.text_index], list.Text(command), clip);
      continue;
    }
    const TextureRegion* region = regions_[index];
    batch.Use(region->texture, clip, command.blend);
    const int base = batch.Base();
    for (const DrawVertex& vertex : list.VerticesOf(command)) {
      batch.vertices.push_back({WindowPoint(fit.ToWindow(vertex.position)), ToSdl(vertex.color),
                                SDL_FPoint{region->U(vertex.uv.x), region->V(vertex.uv.y)}});
    }
    for (int index_in_command : list.IndexesOf(command)) batch.indexes.push_back(base + index_in_command);
  }
  // The next area overwrites the batch's state without flushing, so nothing may stay in it.
  batch.Flush();
}

void SdlRenderer::LayOutText(const TextBlock& text, const Letterbox& fit, TextQuad& quad) {
  // Texts render at the window's own pixel size, so they stay sharp at any
  // window size; the cache keys carry that size.
  const float scale = fit.scale;
  const TextStyle& style = text.style;
  TextTextureKey key;
  key.text = text.text;
  key.pixel_size = std::max(1, static_cast<int>(std::lround(style.font_size * scale)));
  key.font_style = style.font_style;
  // Rounded down, so that lines do not outgrow the rect; the 0.01 absorbs float error, so 299.995
  // still gives 300. Zero stands for no wrapping.
  key.wrap_width = style.wrap ? std::max(1, static_cast<int>(std::floor(text.rect_size.x * scale + 0.01f))) : 0;
  // Fractions are stored as whole numbers, so equal styles give equal keys: a spacing of 1.25
  // becomes 1250, and an alignment factor of 0.5 becomes 1, which the text cache halves again.
  key.line_spacing_milli = static_cast<int>(std::lround(style.line_spacing * 1000));
  key.horizontal_alignment = static_cast<int>(std::lround(HorizontalFactor(style.alignment) * 2));
  // A thin outline does not vanish: width 1 at scale 0.4 rounds to 0 and is raised to 1.
  key.outline = style.outline_width > 0 ? std::max(1, static_cast<int>(std::lround(style.outline_width * scale))) : 0;
  const TextTexture* texture = texts_->Get(key);
  quad.texture = texture;
  if (!texture) return;

  // The glyph block is aligned in the rect; the padding for the outline lies around it.
  const Vec2 size{texture->width / scale, texture->height / scale};
  const float padding = texture->padding / scale;
  const Vec2 block = size - Vec2{2 * padding, 2 * padding};
  // With a rect 200 wide, a block 100 wide, factor 0.5 and padding 4, the texture starts 50 - 4 =
  // 46 from the rect's left edge: the outline does not shift the glyphs.
  const Vec2 min{text.rect_min.x + (text.rect_size.x - block.x) * HorizontalFactor(style.alignment) - padding,
                 text.rect_min.y + (text.rect_size.y - block.y) * VerticalFactor(style.alignment) - padding};
  const Vec2 max = min + size;

  const Affine& m = text.to_world;
  // True for a transform that only moves the text. Turned or scaled text keeps its exact corners.
  const bool upright = m.b == 0 && m.c == 0 && std::abs(m.a - 1) < 1e-4f && std::abs(m.d - 1) < 1e-4f;
  Vec2* corners = quad.corners;
  corners[0] = fit.ToWindow(m.Apply({min.x, max.y}));
  corners[1] = fit.ToWindow(m.Apply(max));
  corners[2] = fit.ToWindow(m.Apply({max.x, min.y}));
  corners[3] = fit.ToWindow(m.Apply(min));
  if (upright) {
    // Whole pixels keep unscaled glyphs crisp.
    const Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
    // The other corners are built from the texture's pixel size rather than transformed, so one
    // texel meets one pixel. A first corner at 10.3 moves to 10.
    const Vec2 pixel_size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    corners[0] = corners[0] + shift;
    corners[1] = corners[0] + Vec2{pixel_size.x, 0};
    corners[2] = corners[0] + pixel_size;
    corners[3] = corners[0] + Vec2{0, pixel_size.y};
  }
}

void SdlRenderer::DrawText(const TextQuad& quad, const TextBlock& text, const SDL_Rect& clip) {
  static constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  if (!quad.texture) return;
  const auto add_quad = [&](const std::optional<SdlTextureAtlas::Entry>& layer, Color color) {
    if (!layer || color.a <= 0) return;
    const TextureRegion& region = layer->region;
    Batch& batch = *batch_;
    batch.Use(region.texture, clip, BlendMode::Alpha);
    const int base = batch.Base();
    for (int i = 0; i < 4; ++i) {
      batch.vertices.push_back(
          {ToSdl(quad.corners[i]), ToSdl(color), SDL_FPoint{region.U(kUv[i].x), region.V(kUv[i].y)}});
    }
    for (int index : kQuad) batch.indexes.push_back(base + index);
  };
  // The outline goes first, so the fill covers its inner part.
  add_quad(quad.texture->outline, text.outline_color);
  add_quad(quad.texture->fill, text.color);
}

void SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  // What the window shows: the kept frame copied again, or the window's own
  // pixels (drawn whole when there is neither).
  Draw(LastFrame(), LastFrame());
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0 || width <= 0 || height <= 0) {
    throw RenderError("cannot take a screenshot: the window has no pixels");
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) throw RenderError(std::string("cannot take a screenshot: ") + SDL_GetError());
  std::string error;
  // Reads the window and not the kept texture, since Draw has reset the target. It comes before
  // any PresentFrame, after which SDL no longer guarantees the pixels.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
  } else if (IMG_SavePNG(surface, file.string().c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
  }
  SDL_FreeSurface(surface);
  if (!error.empty()) throw RenderError(error);
}

}  // namespace platform
