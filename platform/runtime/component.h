#pragma once
// Behaviour attached to a node. The scene calls the lifecycle methods below in
// the order documented in scene_manager.h; every call is guarded, so a thrown
// exception is reported and the frame goes on.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/runtime/object.h"
#include "platform/runtime/sequence.h"

namespace platform {

class Node;

// Names the template loader registers for component types (used in reports).
void RegisterTypeName(const std::type_info& type, std::string name);
const std::string* RegisteredTypeName(const std::type_info& type);
// The registered name, else the readable C++ name.
std::string TypeNameOf(const std::type_info& type);

// What a component contributes to drawing its node; the node keeps its
// components of the drawn kinds in a list of their own, so a frame's
// drawing need not look through every component for them.
enum class DrawPart { None, Graphic, Mask, Material };

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node* GetNode() const { return node_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node active in the hierarchy of an attached scene.
  bool IsActiveAndEnabled() const { return live_; }
  bool IsDestroyPending() const { return destroy_pending_; }

  // The first component of type T on this component's node.
  template <class T>
  T* GetComponent() const {
    T* found = nullptr;
    ForEachOnNode([&](Component& each) {
      if (!found) found = dynamic_cast<T*>(&each);
    });
    return found;
  }

  // The registered type name when the type is registered with the template
  // loader, otherwise the C++ name.
  std::string TypeName() const;

  // Every component of this component's node, in order.
  void ForEachOnNode(const std::function<void(Component&)>& visit) const;

  // Asked once, when the component is put on its node.
  virtual DrawPart DrawRole() const { return DrawPart::None; }

  // Lifecycle.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Every frame. The base versions note on their first call that this kind
  // of component has none, and the frame's passes leave it out from then on
  // (an override never calls them).
  virtual void Update() { no_update_ = true; }
  virtual void LateUpdate() { no_late_update_ = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // The node came on show or was hidden (Node::SetShown) while this
  // component is live; it keeps running either way.
  virtual void OnShow() {}
  virtual void OnHide() {}

  // Timed sequences owned by this component. A sequence runs at once until
  // its first wait. Starting one by name first stops the one of that name.
  // All stop when the component is disabled or destroyed.
  void StartSequence(Sequence sequence);
  void StartSequence(std::string name, Sequence sequence);
  void StopSequence(std::string_view name);
  void StopAllSequences();
  bool IsSequenceRunning(std::string_view name) const;

 protected:
  // Hooks for mixins such as SingleInstance, so the classes built on them
  // need not remember to call a base Awake. OnAttachedToNode runs when the
  // component is put on its node; OnBeforeAwake right before Awake.
  virtual void OnAttachedToNode() {}
  virtual void OnBeforeAwake() {}

 private:
  friend class Node;
  friend class SceneManager;
  friend class SequenceRunner;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;  // OnEnable called and OnDisable not since
  bool started_ = false;
  bool no_update_ = false;
  bool no_late_update_ = false;
  bool start_queued_ = false;
  bool destroy_pending_ = false;
  int running_sequences_ = 0;
};

}  // namespace platform
