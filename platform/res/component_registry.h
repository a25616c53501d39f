#pragma once
// Component types by name, each with its layout fields listed once:
//
//   registry.Register<Draggable>("Draggable")
//       .Field("speed", &Draggable::speed)
//       .Field("text_Level", &Draggable::text_Level);
//
// The template loader makes components by these names and binds the fields;
// cloning a node copies exactly these fields.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/res/field_codec.h"

namespace platform {

struct ComponentType {
  struct Field {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, BindContext&)> read;
    std::function<nlohmann::json(const Component&, const WriteContext&)> write;
  };

  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<Field> fields;

  const Field* FindField(std::string_view field_name) const;
};

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  template <class V>
  ComponentTypeBuilder& Field(std::string name, V T::*member) {
    type_.fields.push_back({std::move(name),
                            [member](Component& component, const nlohmann::json& value, BindContext& context) {
                              FieldCodec<V>::Read(value, static_cast<T&>(component).*member, context);
                            },
                            [member](const Component& component, const WriteContext& context) {
                              return FieldCodec<V>::Write(static_cast<const T&>(component).*member, context);
                            }});
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Global();

  // Registering a name again for the same type starts its field list over.
  template <class T>
  ComponentTypeBuilder<T> Register(std::string name) {
    ComponentType& type = Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    return ComponentTypeBuilder<T>(type);
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;

 private:
  ComponentType& Add(std::string name, const std::type_info& type,
                     std::function<std::unique_ptr<Component>()> create);

  std::unordered_map<std::string, std::unique_ptr<ComponentType>> by_name_;
  std::unordered_map<std::type_index, ComponentType*> by_type_;
};

}  // namespace platform
