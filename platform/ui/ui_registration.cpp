/*
 * Enters the display components into the registry, each under its class name. The field codecs are
 * included with them, since Text has enumeration fields that are stored by name.
 */
#include "platform/ui/ui_registration.h"

#include "platform/res/component_registry.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/shape.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_field_codecs.h"

namespace platform {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Shape>("Shape");
  registry.Register<RectMask>("RectMask");
  registry.Register<CanvasScaler>("CanvasScaler");
}

}  // namespace platform
