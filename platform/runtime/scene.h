#pragma once
// A screen: its name and its top-level objects, in drawing order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Node;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  Node* FindRoot(std::string_view name) const;

 private:
  friend class Node;
  friend class SceneManager;

  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace platform
