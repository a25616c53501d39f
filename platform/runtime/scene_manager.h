#pragma once
// The screens and the life of their objects.
//
// Order of component calls
// ------------------------
// * Attach (a node enters an attached parent or a screen, a template is
//   instantiated, a component is added to an attached node): nodes in
//   pre-order (parent before children, children in order), for each component
//   in order: Awake (once, even when the component is disabled), then
//   OnEnable when it is enabled. Nodes inactive in the hierarchy are skipped
//   until they are activated.
// * SetActive(true) / SetEnabled(true): the same for what became active.
// * SetActive(false) / SetEnabled(false): pre-order, for each live component:
//   its sequences stop, then OnDisable.
// * Each frame (Runtime::RunFrame):
//     1. work posted to the main loop (HTTP completions, SDK notifications);
//     2. Start, once, for every live component not yet started; components
//        made during this step are started in it too, those made later in the
//        frame are started next frame, before their first Update;
//     3. Update for every live, started component, in tree order (surviving
//        objects first, then the active screen);
//     4. delayed destroys whose time has come are queued;
//     5. sequences waiting on game time, real time, the next frame or a
//        condition resume;
//     6. LateUpdate for the components updated in 3 that are still live, then
//        the late frame hooks (tweens);
//     7. drawing;
//     8. sequences waiting for the end of the frame resume;
//     9. queued destruction: for each node, pre-order OnDisable of the live
//        components, then pre-order OnDestroy of every awoken component, then
//        the node and its subtree are freed and their handles go null;
//    10. the background screen load advances; a screen change runs.
// * SetShown(false) / SetShown(true) on an active node: pre-order, for each
//   live component below it that is not hidden by a node of its own, OnHide
//   or OnShow. Nothing stops: hidden nodes keep updating and their sequences
//   run on; they are only left out of drawing and of touches.
// * Application focus and quit reach every live component, in tree order.
// * Screen change: the new screen is built first (a failure leaves the old
//   one in place); then every object of the old screen is destroyed as in 9
//   (objects marked to survive are kept), the unload listeners run, and the
//   new screen's objects are attached. An additive load only attaches; the
//   screen then carries both sets of objects under the newer name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/scene.h"

namespace platform {

// How a screen is built: one part per top-level object, weighted by its
// number of nodes so the progress figure moves evenly.
struct ScreenRecipe {
  struct Part {
    size_t weight = 1;
    std::function<std::unique_ptr<Node>()> build;
  };
  std::vector<Part> parts;
};

// A screen loading in the background.
class ScreenLoad {
 public:
  // 0 … 0.9 while building; stays at 0.9 until activation is allowed; 1 when done.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool Failed() const { return failed_; }
  bool AllowActivation() const { return allow_activation_; }
  void SetAllowActivation(bool allow) { allow_activation_ = allow; }
  const std::string& ScreenName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  bool additive_ = false;
  ScreenRecipe recipe_;
  size_t next_part_ = 0;
  size_t built_weight_ = 0;
  size_t total_weight_ = 0;
  std::vector<std::unique_ptr<Node>> built_;
  float progress_ = 0;
  bool allow_activation_ = true;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  Scene& ActiveScene() { return *active_; }
  Scene& SurvivorScene() { return survivors_; }

  // Screens by name: registered recipes first, then the provider (the
  // packaged layouts).
  using ScreenProvider = std::function<ScreenRecipe(const std::string& name)>;
  void RegisterScreen(std::string name, std::function<ScreenRecipe()> recipe);
  void SetScreenProvider(ScreenProvider provider);

  // Single: the new screen replaces every object not marked to survive.
  // Additive: its objects are added on top of the current screen's.
  enum class LoadMode { Single, Additive };

  // Changes screen at the end of this frame.
  void LoadScene(std::string name, LoadMode mode = LoadMode::Single);
  // Builds a screen over the next frames; it is shown when its activation is
  // allowed.
  std::shared_ptr<ScreenLoad> LoadSceneAsync(std::string name, LoadMode mode = LoadMode::Single);
  // A frame builds parts of a screen being loaded for at most 8 ms of wall
  // time. A run on virtual time that must take the same frames on any
  // machine builds a fixed number of parts a frame instead (0: the budget).
  void SetPartsPerFrame(size_t parts) { parts_per_frame_ = parts; }

  // Keeps a top-level object (the top of `node`'s tree) across screen changes.
  void MarkSurvivor(Node* node);
  bool IsSurvivor(const Node* node) const;

  // Listeners called after a screen's objects are gone / after a new screen is attached.
  void OnSceneUnloaded(std::function<void(const std::string&)> listener);
  void OnSceneLoaded(std::function<void(const std::string&)> listener);

  // "Root/child/…" among the top-level objects of the active screen, then the
  // survivors; FindObjectOfType searches in the same order.
  Node* FindNode(std::string_view path) const;
  template <class T>
  T* FindObjectOfType(bool include_inactive = false) const;
  // Every attached node in tree order (survivors first).
  void ForEachNode(const std::function<void(Node&)>& visit) const;

  // Frame steps, called by Runtime::RunFrame.
  void RunStartPass();
  void RunUpdatePass();
  void RunLateUpdatePass();
  void QueueDueDestroys();
  void ProcessDestroyQueue();
  void AdvanceScreenLoading();
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  // Destroys every object of every screen (the quit path).
  void DestroyAll();

  // Lifecycle entry points used by Node and Component.
  void AttachRoot(std::unique_ptr<Node> node, Scene& scene);
  void NodeAttached(Node& node);
  void ActivateSubtree(Node& node);
  void DeactivateSubtree(Node& node);
  // OnShow / OnHide for the live components of the part of `node` whose
  // showing follows it (parts hidden themselves stay as they were).
  void NotifyShown(Node& node, bool shown);
  void EnableComponent(Component& component);
  void DisableComponent(Component& component);
  void QueueDestroy(Object& object, float delay_seconds);
  // The tree's order changed (a node was added, moved or reordered): the
  // update pass collects its components again.
  void OrderChanged() { ++order_generation_; }

 private:
  template <class Visit>
  void CollectLive(std::vector<Component*>& out, Visit&& started_only) const;
  void DestroyNodeNow(Node& node);
  void DestroyComponentNow(Component& component);
  void CallOnDestroy(Node& node);
  ScreenRecipe RecipeFor(const std::string& name);
  bool BuildStep(ScreenLoad& load);
  void SwitchTo(const std::string& name, std::vector<std::unique_ptr<Node>> roots, bool additive);

  std::unique_ptr<Scene> active_;
  Scene survivors_{"DontDestroyOnLoad"};
  std::unordered_map<std::string, std::function<ScreenRecipe()>> screens_;
  ScreenProvider provider_;
  std::vector<std::function<void(const std::string&)>> unloaded_listeners_;
  std::vector<std::function<void(const std::string&)>> loaded_listeners_;

  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<Object>> destroy_queue_;
  struct TimedDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<TimedDestroy> timed_destroys_;
  std::shared_ptr<ScreenLoad> loading_;
  size_t parts_per_frame_ = 0;
  std::shared_ptr<ScreenLoad> pending_switch_;
  // The started live components in tree order, kept while nothing that
  // decides them changes (order_generation_): collecting them walks the
  // whole tree. A component disabled since stays in it, skipped, until the
  // next collection (a destroy, a move, a start or an enable makes one).
  std::vector<Component*> update_pass_;
  uint64_t order_generation_ = 1;
  uint64_t update_pass_generation_ = 0;
};

template <class T>
T* SceneManager::FindObjectOfType(bool include_inactive) const {
  T* found = nullptr;
  auto search = [&](const Scene& scene) {
    for (const auto& root : scene.Roots()) {
      if (!found) found = root->GetComponentInChildren<T>(include_inactive);
    }
  };
  search(*active_);
  if (!found) search(survivors_);
  return found;
}

}  // namespace platform
