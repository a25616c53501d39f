#pragma once
// Single-instance services, reached through T::Instance().
//
//   class ComAudio : public SingleInstance<ComAudio> { ... };
//
// FirstCreated (the managers): the first instance created registers itself;
// if Instance() is used before any exists, the service is looked for among
// the objects of the current screen and, failing that, a holder node named
// after the type is made for it on the spot. When `survives` is set the
// service's top-level object is kept across screen changes.
// LatestCreated (one per screen, like a board controller): each new instance
// replaces the registered one; Instance() never searches or creates.
// The registration belongs to the current runtime: each runtime has its own
// instance, and a new runtime starts with none.
//
// An application that makes every service of a runtime itself, in an order
// of its own, says so with SingleInstancesMadeUpFront(runtime): from then on
// Instance() of a FirstCreated service that is missing is a programming
// error instead of a search or a new holder, so no service of that runtime
// comes into being on first use.

#include <string>
#include <typeinfo>

#include "platform/runtime/component.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace platform {

enum class InstanceRule { FirstCreated, LatestCreated };

struct SingleInstanceRules {
  bool madeUpFront = false;
};

inline void SingleInstancesMadeUpFront(Runtime& runtime) { runtime.Service<SingleInstanceRules>().madeUpFront = true; }
inline bool AreSingleInstancesMadeUpFront(Runtime& runtime) {
  const SingleInstanceRules* rules = runtime.FindService<SingleInstanceRules>();
  return rules && rules->madeUpFront;
}

template <class T, InstanceRule rule = InstanceRule::FirstCreated, bool survives = true>
class SingleInstance : public Component {
 public:
  static T* Instance() {
    Ref<T>& registered_ = Registered();
    if (T* registered = registered_.Get()) return registered;
    if constexpr (rule == InstanceRule::LatestCreated) {
      return nullptr;
    } else {
      Runtime& runtime = Runtime::Current();
      if (AreSingleInstancesMadeUpFront(runtime)) {
        throw ProgrammingError(TypeNameOf(typeid(T)) + " is used, but its runtime has none");
      }
      SceneManager& scenes = runtime.Scenes();
      if (T* found = scenes.FindObjectOfType<T>()) {
        registered_ = found;
        // It awoke while another was registered, so it was not kept then.
        if constexpr (survives) scenes.MarkSurvivor(found->GetNode());
        return found;
      }
      Node* holder = Node::Create(TypeNameOf(typeid(T)));
      return holder->AddComponent<T>();
    }
  }

  // The registered instance, without searching or creating one.
  static T* ExistingInstance() { return Runtime::Exists() ? Registered().Get() : nullptr; }

 protected:
  void OnAttachedToNode() final {
    Ref<T>& registered = Registered();
    if (rule == InstanceRule::LatestCreated || !registered.Get()) registered = static_cast<T*>(this);
  }
  void OnBeforeAwake() final {
    if (survives && Registered().Get() == this) Runtime::Current().Scenes().MarkSurvivor(GetNode());
  }

 private:
  struct Registration {
    Ref<T> instance;
  };
  static Ref<T>& Registered() { return Runtime::Current().Service<Registration>().instance; }
};

}  // namespace platform
