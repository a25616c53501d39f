/*
 * Decodes the whole image in the constructor through libpng's simplified read API, so a
 * constructed object already holds finished pixels and the accessors only read them; input that
 * fails to decode throws std::runtime_error instead.
 */
#pragma once
// A PNG image in memory as 8-bit RGBA pixels, for checks of screenshots.

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace report_server {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

class PngPixels {
 public:
  explicit PngPixels(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
      throw std::runtime_error(std::string("not a PNG: ") + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    pixels_.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels_.data(), 0, nullptr)) {
      throw std::runtime_error(std::string("cannot read the PNG: ") + image.message);
    }
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Rows are stored top first with no padding, four bytes a pixel: at width 10, At(3, 2) starts at
  // byte (2 * 10 + 3) * 4 = 92. Keep x in 0..Width()-1 and y in 0..Height()-1.
  Rgba At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
  }

 private:
  std::vector<std::uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace report_server
