#include "core/loading_rotate.h"

#include <cmath>

#include "platform/runtime/node.h"

namespace game {

void LoadingRotate::Update() {
  float& rotation = GetNode()->rect.localRotation;
  // Kept within one turn so the angle never loses precision on a long load.
  rotation = std::fmod(rotation + kLoadingRotateDegreesPerFrame, 360.0f);
}

}  // namespace game
