#pragma once
// A saved screenshot read back for checks: pixels by window position, and
// layout rectangles mapped into the window through the letterbox; the share
// of a colour in a rectangle, and how well a text reads there (the contrast
// of its glyphs against what lies right beside them, as in WCAG 2).

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/letterbox.h"
#include "platform/runtime/node.h"
#include "platform/ui/rect_geometry.h"

namespace e2e {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Relative luminance and contrast ratio of two colours, as in WCAG 2.
inline double Luminance(Rgb color) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}
inline double ContrastRatio(double luminance_a, double luminance_b) {
  return (std::max(luminance_a, luminance_b) + 0.05) / (std::min(luminance_a, luminance_b) + 0.05);
}

inline Rgb ToRgb(platform::Color color) {
  return {static_cast<int>(color.r * 255 + 0.5f), static_cast<int>(color.g * 255 + 0.5f),
          static_cast<int>(color.b * 255 + 0.5f)};
}

class ScreenshotPixels {
 public:
  explicit ScreenshotPixels(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) throw std::runtime_error("cannot read " + file.string() + ": " + IMG_GetError());
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) throw std::runtime_error(std::string("cannot convert the screenshot: ") + SDL_GetError());
    width_ = rgb->w;
    height_ = rgb->h;
    pixels_.resize(static_cast<size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      const auto* row = static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
      for (int x = 0; x < width_; ++x)
        pixels_[static_cast<size_t>(y) * width_ + x] = {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
    }
    SDL_FreeSurface(rgb);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_.at(static_cast<size_t>(y) * width_ + x); }

  // The pixel under a layout point.
  Rgb AtLayout(const platform::Letterbox& fit, platform::Vec2 point) const {
    const platform::Vec2 window = fit.ToWindow(point);
    return At(static_cast<int>(window.x), static_cast<int>(window.y));
  }

  // How many pixels inside a layout rectangle are not `background`.
  int CountDifferent(const platform::Letterbox& fit, const platform::ClipRect& rect, Rgb background) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    int count = 0;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x) {
        if (!Near(At(x, y), background)) ++count;
      }
    }
    return count;
  }

  // The share of a layout rectangle's pixels that pass `counts`.
  template <class Counts>
  double Share(const platform::Letterbox& fit, const platform::ClipRect& rect, Counts&& counts) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    int all = 0;
    int counted = 0;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x) {
        ++all;
        if (counts(At(x, y))) ++counted;
      }
    }
    return all ? static_cast<double>(counted) / all : 0;
  }

  // The window rows of a layout rectangle that hold any pixel not `background`,
  // as runs of consecutive rows (lines of text show as separate runs).
  int InkedRowRuns(const platform::Letterbox& fit, const platform::ClipRect& rect, Rgb background) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    int runs = 0;
    bool previous = false;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      bool inked = false;
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x) && !inked; ++x) {
        inked = !Near(At(x, y), background);
      }
      if (inked && !previous) ++runs;
      previous = inked;
    }
    return runs;
  }

  // The leftmost and rightmost window columns with a pixel not `background`.
  std::pair<int, int> InkedColumns(const platform::Letterbox& fit, const platform::ClipRect& rect,
                                   Rgb background) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    int left = Width();
    int right = -1;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x) {
        if (!Near(At(x, y), background)) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
    }
    return {left, right};
  }

  // The share of a layout rectangle's pixels that pass `counts`.
  double Share(const platform::Letterbox& fit, const platform::ClipRect& rect,
               const std::function<bool(Rgb)>& counts) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    const int x0 = std::max(0, static_cast<int>(top_left.x));
    const int x1 = std::min(width_, static_cast<int>(bottom_right.x));
    const int y0 = std::max(0, static_cast<int>(top_left.y));
    const int y1 = std::min(height_, static_cast<int>(bottom_right.y));
    int all = 0;
    int counted = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        ++all;
        if (counts(At(x, y))) ++counted;
      }
    }
    return all ? static_cast<double>(counted) / all : 0;
  }
  // The share of a layout rectangle's pixels within `tolerance` of `color`.
  double ShareNear(const platform::Letterbox& fit, const platform::ClipRect& rect, Rgb color,
                   int tolerance = 12) const {
    return Share(fit, rect, [color, tolerance](Rgb pixel) { return Near(pixel, color, tolerance); });
  }

  // How a text reads: the glyph pixels (within `tolerance` of the text's fill
  // colour) inside a layout rectangle against the pixels right beside them
  // (its outline, or the background where it has none). Gives the contrast
  // ratio of their mean luminances and the number of glyph pixels found.
  struct TextReading {
    double contrast = 1;
    int glyph_pixels = 0;
  };
  TextReading ReadText(const platform::Letterbox& fit, const platform::ClipRect& rect, Rgb fill,
                       int tolerance = 40) const {
    const platform::Vec2 top_left = fit.ToWindow({rect.min.x, rect.max.y});
    const platform::Vec2 bottom_right = fit.ToWindow({rect.max.x, rect.min.y});
    const int x0 = std::max(1, static_cast<int>(top_left.x));
    const int x1 = std::min(width_ - 1, static_cast<int>(bottom_right.x));
    const int y0 = std::max(1, static_cast<int>(top_left.y));
    const int y1 = std::min(height_ - 1, static_cast<int>(bottom_right.y));
    const auto glyph = [&](int x, int y) { return Near(At(x, y), fill, tolerance); };
    double glyph_sum = 0, beside_sum = 0;
    int glyphs = 0, beside = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (glyph(x, y)) {
          glyph_sum += Luminance(At(x, y));
          ++glyphs;
          continue;
        }
        // A pixel two steps from a glyph pixel: what the glyph stands out against.
        bool touches = false;
        for (const auto& [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
          const int nx = std::clamp(x + dx, 0, width_ - 1), ny = std::clamp(y + dy, 0, height_ - 1);
          touches = touches || glyph(nx, ny);
        }
        if (touches) {
          beside_sum += Luminance(At(x, y));
          ++beside;
        }
      }
    }
    if (glyphs == 0 || beside == 0) return {1, glyphs};
    return {ContrastRatio(glyph_sum / glyphs, beside_sum / beside), glyphs};
  }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

// A node's rect in the layout, shrunk by `inset` on every side.
inline platform::ClipRect RectOf(const platform::Node& node, float inset = 0) {
  const auto corners = platform::WorldCornersOf(node);
  platform::Vec2 min = corners[0];
  platform::Vec2 max = corners[0];
  for (const platform::Vec2& corner : corners) {
    min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
    max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
  }
  return {{min.x + inset, min.y + inset}, {max.x - inset, max.y - inset}};
}

}  // namespace e2e
