/*
 * Finds a screen's top-level objects by exact name, the first match winning.
 */
#include "platform/runtime/scene.h"

#include "platform/runtime/node.h"

namespace platform {

Scene::Scene(std::string name) : name_(std::move(name)) {}
// Defaulted here, where Node is complete, so unique_ptr can delete the roots.
Scene::~Scene() = default;

Node* Scene::FindRoot(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->name == name) return root.get();
  }
  return nullptr;
}

}  // namespace platform
