/*
 * Keeps component types findable by name and by C++ type. The name map owns the entries and the
 * type map points into it, so both must be filled together.
 */
#include "platform/res/component_registry.h"

#include "platform/runtime/failure.h"

namespace platform {

const ComponentType::Field* ComponentType::FindField(std::string_view field_name) const {
  for (const Field& field : fields) {
    if (field.name == field_name) return &field;
  }
  return nullptr;
}

// Built on first use, so it is ready even for calls made during static initialisation.
ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, const std::type_info& type,
                                      std::function<std::unique_ptr<Component>()> create) {
  if (auto found = by_name_.find(name); found != by_name_.end()) {
    // The name may be reused only if the type map leads to this same entry.
    if (by_type_.count(type) == 0 || by_type_.at(type) != found->second.get()) {
      throw ProgrammingError("component name \"" + name + "\" is already registered for another type");
    }
    // The entry keeps its address and its create function, but pointers to its old fields become
    // invalid.
    found->second->fields.clear();
    return *found->second;
  }
  if (by_type_.count(type) != 0) {
    throw ProgrammingError("component type " + TypeNameOf(type) + " is already registered as \"" +
                           by_type_.at(type)->name + "\"");
  }
  auto entry = std::make_unique<ComponentType>();
  entry->name = name;
  entry->create = std::move(create);
  // The entry lives on the heap, so this reference survives moving its owner into the map.
  ComponentType& added = *entry;
  by_type_[type] = &added;
  by_name_[name] = std::move(entry);
  RegisterTypeName(type, std::move(name));
  return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  auto found = by_name_.find(std::string(name));
  return found == by_name_.end() ? nullptr : found->second.get();
}

// Matches the exact type; a derived class does not find its base's entry.
const ComponentType* ComponentRegistry::Find(const std::type_info& type) const {
  auto found = by_type_.find(type);
  return found == by_type_.end() ? nullptr : found->second;
}

}  // namespace platform
