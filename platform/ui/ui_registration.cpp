#include "platform/ui/ui_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_registration.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/shape.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_field_codecs.h"

namespace platform {

void RegisterUiComponents(ComponentRegistry& registry) {
  RegisterGraphic<Image>(registry, "Image")
      .Field("sprite", &Image::sprite)
      .Field("texture_window", &Image::texture_window)
      .Field("preserve_aspect", &Image::preserve_aspect)
      .Field("fill_method", &Image::fill_method)
      .Field("fill_origin", &Image::fill_origin)
      .Field("fill_amount", &Image::fill_amount);
  RegisterGraphic<Text>(registry, "Text")
      .Field("text", &Text::text)
      .Field("font_size", &Text::font_size)
      .Field("font_style", &Text::font_style)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("line_spacing", &Text::line_spacing)
      .Field("outline_color", &Text::outline_color)
      .Field("outline_width", &Text::outline_width);
  RegisterGraphic<Shape>(registry, "Shape").Field("vertices", &Shape::vertices).Field("triangles", &Shape::triangles);
  registry.Register<RectMask>("RectMask");
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace platform
