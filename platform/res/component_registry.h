#pragma once
// Component types by name. A type's layout fields are its field list
// (platform/runtime/field_list.h), declared in the class next to its members;
// registering the type binds them all:
//
//   registry.Register<Draggable>("Draggable");
//
// A subclass without a list of its own has its base's (so a type derived from
// one with more fields than it lays out declares its own list).
// The template loader makes components by these names and binds the fields;
// cloning a node copies exactly these fields.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/res/field_codec.h"
#include "platform/runtime/field_list.h"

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

  // One field bound to a member of T or of one of its bases.
  template <class C, class V>
  requires std::is_base_of_v<C, T> ComponentTypeBuilder& Field(std::string name, V C::*member) {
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
  // A type with a field list has those fields bound, in list order.
  template <class T>
  ComponentTypeBuilder<T> Register(std::string name) {
    ComponentType& type = Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    ComponentTypeBuilder<T> builder(type);
    if constexpr (HasFieldList<T>) {
      ForEachFieldRef<T>([&](const auto& field) { builder.Field(std::string(field.name), field.member); });
    }
    return builder;
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(const std::type_info& type) const;

 private:
  ComponentType& Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<Component>()> create);

  std::unordered_map<std::string, std::unique_ptr<ComponentType>> by_name_;
  std::unordered_map<std::type_index, ComponentType*> by_type_;
};

}  // namespace platform
