#pragma once
// Registers a Graphic subclass with the fields every graphic has.

#include <string>

#include "platform/res/component_registry.h"
#include "platform/ui/graphic.h"

namespace platform {

// A member of a base class as a member of T, so the builder's field type
// deduction sees T.
template <class T, class V, class Base>
V T::*AsMemberOf(V Base::*member) {
  return static_cast<V T::*>(member);
}

template <class T>
ComponentTypeBuilder<T> RegisterGraphic(ComponentRegistry& registry, std::string name) {
  auto builder = registry.Register<T>(std::move(name));
  builder.Field("color", AsMemberOf<T>(&Graphic::color))
      .Field("raycast_target", AsMemberOf<T>(&Graphic::raycast_target));
  return builder;
}

}  // namespace platform
