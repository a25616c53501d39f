#pragma once
// Finding the game's font through fontconfig: "WenQuanYi Micro Hei" when it
// is installed, else any font that covers Chinese.

#include <filesystem>
#include <string>

namespace platform {

struct FontFace {
  std::filesystem::path file;
  int index = 0;  // face inside a font collection (.ttc)
  std::string family;
};

inline constexpr const char* kPreferredFontFamily = "WenQuanYi Micro Hei";

// Throws RenderError when no installed font covers Chinese.
FontFace FindChineseFont();

}  // namespace platform
