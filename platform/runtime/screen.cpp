/*
 * Keeps one process-wide screen size, which holds the reference layout's dimensions until SetSize
 * replaces it.
 */
#include "platform/runtime/screen.h"

#include "platform/runtime/rect_transform.h"

namespace platform {
namespace {

Vec2& ScreenSize() {
  static Vec2 size{kReferenceWidth, kReferenceHeight};
  return size;
}

}  // namespace

Vec2 Screen::Size() { return ScreenSize(); }

void Screen::SetSize(Vec2 size) { ScreenSize() = size; }

}  // namespace platform
