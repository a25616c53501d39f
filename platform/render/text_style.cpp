/*
 * Splits the nine anchors into one fraction per axis, by column and by row: UpperRight gives 1 and
 * 1, LowerCenter 0.5 and 0.
 */
#include "platform/render/text_style.h"

namespace platform {

float HorizontalFactor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft: return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return 1;
  }
  // Reached only by a value outside the enum, which is treated as left; the vertical counterpart
  // falls back to upper.
  return 0;
}

float VerticalFactor(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight: return 1;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return 0;
  }
  return 1;
}

}  // namespace platform
