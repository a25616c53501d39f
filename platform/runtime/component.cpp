/*
 * Ties a component's enabled flag, reported type name and timed sequences to the rest of the
 * runtime. Sequence calls go to the current Runtime's runner with the component as owner. Type
 * names come from a process-wide table, with the C++ name as fallback.
 */
#include "platform/runtime/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

std::unordered_map<std::type_index, std::string>& TypeNames() {
  static std::unordered_map<std::type_index, std::string> names;
  return names;
}

}  // namespace

// Registering a type again replaces its name.
void RegisterTypeName(const std::type_info& type, std::string name) { TypeNames()[type] = std::move(name); }

const std::string* RegisteredTypeName(const std::type_info& type) {
  auto found = TypeNames().find(type);
  return found == TypeNames().end() ? nullptr : &found->second;
}

// The counter is tested first, so a component without running sequences never touches the Runtime,
// which may already be gone.
Component::~Component() {
  if (running_sequences_ > 0 && Runtime::Exists()) Runtime::Current().Sequences().StopAll(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // The flag is stored by now. Before Awake, or off an attached and active tree, that is the whole
  // effect; only otherwise does the scene manager have to act.
  if (!node_ || !node_->IsAttached() || !node_->ActiveInHierarchy() || !awake_) return;
  SceneManager& scenes = Runtime::Current().Scenes();
  if (enabled) {
    scenes.EnableComponent(*this);
  } else {
    scenes.DisableComponent(*this);
  }
}

std::string TypeNameOf(const std::type_info& type) {
  if (const std::string* registered = RegisteredTypeName(type)) return *registered;
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If it fails,
  // the mangled name is returned.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string Component::TypeName() const { return TypeNameOf(typeid(*this)); }

void Component::ForEachOnNode(const std::function<void(Component&)>& visit) const {
  if (!node_) return;
  for (const auto& component : node_->Components()) visit(*component);
}

void Component::StartSequence(Sequence sequence) { StartSequence(std::string{}, std::move(sequence)); }

void Component::StartSequence(std::string name, Sequence sequence) {
  Runtime::Current().Sequences().Start(*this, std::move(name), std::move(sequence));
}

void Component::StopSequence(std::string_view name) { Runtime::Current().Sequences().Stop(*this, name); }

void Component::StopAllSequences() { Runtime::Current().Sequences().StopAll(*this); }

bool Component::IsSequenceRunning(std::string_view name) const {
  return Runtime::Current().Sequences().IsRunning(*this, name);
}

}  // namespace platform
