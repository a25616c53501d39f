#pragma once
// Every picture of a packaged folder ("HeadIcon"), as LoadPicture gives them:
// named "<folder>/<file name without extension>", in file-name order. A
// missing folder gives none.

#include <string_view>
#include <vector>

#include "platform/res/picture.h"

namespace platform {

std::vector<PictureRef> LoadPictures(std::string_view folder);

}  // namespace platform
