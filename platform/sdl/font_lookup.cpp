/*
 * Picks a scalable font by running up to three fontconfig queries, from the preferred family to
 * broader language matches, and stopping at the first that yields a face. Each query is parsed,
 * listed, filtered and sorted, and its results are copied into FontFace values so that no
 * fontconfig memory outlives the call.
 */
#include "platform/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/render/render_error.h"

namespace platform {
namespace {

std::vector<FontFace> ListFonts(FcPattern* pattern) {
  std::vector<FontFace> faces;
  // Listed fonts carry only the properties named here, so one read in the loop below must also be
  // in this null-terminated list.
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_OUTLINE, nullptr);
  FcFontSet* set = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  if (!set) return faces;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    FcBool outline = FcTrue;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    if (!outline) continue;  // bitmap fonts do not scale
    // The strings belong to the font set, so they are copied before it is destroyed.
    faces.push_back(
        {reinterpret_cast<const char*>(file), index, family ? reinterpret_cast<const char*>(family) : std::string()});
  }
  FcFontSetDestroy(set);
  // Listing order is the cache's; sort so every run picks the same face.
  std::sort(faces.begin(), faces.end(),
            [](const FontFace& a, const FontFace& b) { return std::tie(a.file, a.index) < std::tie(b.file, b.index); });
  return faces;
}

// In a fontconfig pattern the text before the colon is the family; ":lang=zh" names none and so
// matches every family with that language.
std::optional<FontFace> FirstFont(const char* pattern_text) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(pattern_text));
  if (!pattern) return std::nullopt;
  std::vector<FontFace> faces = ListFonts(pattern);
  FcPatternDestroy(pattern);
  if (faces.empty()) return std::nullopt;
  return faces.front();
}

}  // namespace

FontFace FindChineseFont() {
  if (!FcInit()) throw RenderError("fontconfig could not be initialised");
  if (auto preferred = FirstFont(kPreferredFontFamily)) return *preferred;
  if (auto any = FirstFont(":lang=zh-cn")) return *any;
  // Reached only when no scalable font declares zh-cn coverage.
  if (auto any = FirstFont(":lang=zh")) return *any;
  throw RenderError(std::string("no font with Chinese characters found through fontconfig (wanted \"") +
                    kPreferredFontFamily + "\"; install fonts-wqy-microhei)");
}

}  // namespace platform
