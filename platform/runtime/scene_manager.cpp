/*
 * Carries objects from screen building to their release. A load is built part by part in loading_,
 * passes through pending_switch_ and is attached by SwitchTo, which wakes its components. Enabled
 * components wait in start_queue_, then join update_pass_, a list collected again when
 * order_generation_ has moved on. Destroys are queued and carried out later in batches. Component
 * calls may change the tree or these queues while a pass runs, so loops swap queues out, hold Ref
 * handles and test live_ again before each call.
 */
#include "platform/runtime/scene_manager.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"

namespace platform {
namespace {

// Time one frame may spend building a screen in the background.
constexpr std::chrono::milliseconds kBuildBudget{8};

// A component without a node is named by type and call alone, as in "Door.Awake".
std::string Where(const Component& component, const char* call) {
  std::string where = component.TypeName() + "." + call;
  if (component.GetNode()) where += " on " + component.GetNode()->Path();
  return where;
}

// The place is passed as a callable, so the node's path need not be put together for each call.
template <class Call>
void CallComponent(Component& component, const char* name, Call&& call) {
  RunGuardedAt([&] { return Where(component, name); }, std::forward<Call>(call));
}

// Pre-order over the nodes of a subtree; children may change during the visit.
template <class Visit>
void PreOrder(Node& node, Visit&& visit) {
  visit(node);
  // The count is read again on each turn, so a child appended by the visit is reached too.
  for (size_t i = 0; i < node.ChildCount(); ++i) PreOrder(*node.Child(i), visit);
}

// The children as a visit begins: a component call may move a child out
// (SetParent), which shifts the others.
std::vector<Ref<Node>> ChildrenOf(const Node& node) {
  // Handles rather than raw pointers: a child freed during the visit then tests false instead of
  // dangling.
  std::vector<Ref<Node>> children;
  children.reserve(node.ChildCount());
  for (const auto& child : node.Children()) children.emplace_back(child.get());
  return children;
}

}  // namespace

// A scene exists from the start, so active_ can be dereferenced before any screen has loaded.
SceneManager::SceneManager() : active_(std::make_unique<Scene>("")) {}
SceneManager::~SceneManager() = default;

// The recipe function is kept, not its result, and runs again for each load. Registering a name
// twice replaces the earlier function.
void SceneManager::RegisterScreen(std::string name, std::function<ScreenRecipe()> recipe) {
  screens_[std::move(name)] = std::move(recipe);
}

void SceneManager::SetScreenProvider(ScreenProvider provider) { provider_ = std::move(provider); }

ScreenRecipe SceneManager::RecipeFor(const std::string& name) {
  if (auto found = screens_.find(name); found != screens_.end()) return found->second();
  if (provider_) return provider_(name);
  throw ProgrammingError("no screen named \"" + name + "\"");
}

// Takes the background path but builds every part here, outside the frame budget. The finished
// load stays in loading_, where the next AdvanceScreenLoading finds no parts left and switches.
void SceneManager::LoadScene(std::string name, LoadMode mode) {
  auto load = LoadSceneAsync(std::move(name), mode);
  load->SetAllowActivation(true);
  // Built at once, switched at the end of this frame.
  while (!load->failed_ && load->next_part_ < load->recipe_.parts.size()) BuildStep(*load);
  // A failed build is over now; it must not hold up the next load.
  if (load->failed_ && loading_ == load) loading_.reset();
}

// One load may be in progress at a time; a second one throws. If the recipe itself fails, the
// returned load is already marked failed and loading_ stays empty, so callers should ask Failed()
// and may start another load at once.
std::shared_ptr<ScreenLoad> SceneManager::LoadSceneAsync(std::string name, LoadMode mode) {
  auto load = std::make_shared<ScreenLoad>();
  load->name_ = std::move(name);
  load->additive_ = mode == LoadMode::Additive;
  if (loading_) throw ProgrammingError("screen \"" + loading_->name_ + "\" is still loading");
  try {
    load->recipe_ = RecipeFor(load->name_);
  } catch (const std::exception& error) {
    ReportFailure("loading screen \"" + load->name_ + "\"", error.what());
    load->failed_ = true;
    return load;
  }
  for (const auto& part : load->recipe_.parts) load->total_weight_ += part.weight;
  loading_ = load;
  return load;
}

// Builds the part at next_part_, which must be below the number of parts. A failure drops the
// parts built so far; none of them was attached, so the current screen is untouched.
bool SceneManager::BuildStep(ScreenLoad& load) {
  const ScreenRecipe::Part& part = load.recipe_.parts[load.next_part_];
  try {
    load.built_.push_back(part.build());
  } catch (const std::exception& error) {
    ReportFailure("loading screen \"" + load.name_ + "\"", error.what());
    load.failed_ = true;
    load.built_.clear();
    return false;
  }
  ++load.next_part_;
  load.built_weight_ += part.weight;
  // With weights 1 and 3, progress is 0.9 * 1 / 4 = 0.225 after the first part and 0.9 after the
  // second. A total of 0 would divide by zero, hence the fixed value.
  load.progress_ = load.total_weight_ == 0
                       ? 0.9f
                       : 0.9f * static_cast<float>(load.built_weight_) / static_cast<float>(load.total_weight_);
  return true;
}

void SceneManager::AdvanceScreenLoading() {
  if (loading_) {
    ScreenLoad& load = *loading_;
    const auto deadline = std::chrono::steady_clock::now() + kBuildBudget;
    size_t built = 0;
    while (!load.failed_ && load.next_part_ < load.recipe_.parts.size()) {
      if (!BuildStep(load)) break;
      ++built;
      // Tested after a part is built, so a frame finishes at least one even if it outlasts the
      // budget. With parts_per_frame_ at 2, five parts take three frames: 2, 2 and 1.
      if (parts_per_frame_ > 0 ? built >= parts_per_frame_ : std::chrono::steady_clock::now() >= deadline) break;
    }
    if (load.failed_) {
      loading_.reset();
    } else if (load.next_part_ == load.recipe_.parts.size()) {
      // A recipe without parts skips BuildStep, so its progress is set here.
      load.progress_ = 0.9f;
      // Until activation is allowed the load stays in loading_, which also keeps other loads from
      // starting.
      if (load.allow_activation_) {
        pending_switch_ = std::move(loading_);
        loading_.reset();
      }
    }
  }
  if (pending_switch_) {
    // Both members are empty before SwitchTo runs, so a component woken by the new screen can
    // already request the next load.
    auto load = std::move(pending_switch_);
    pending_switch_.reset();
    SwitchTo(load->name_, std::move(load->built_), load->additive_);
    load->progress_ = 1.0f;
    load->done_ = true;
  }
}

void SceneManager::SwitchTo(const std::string& name, std::vector<std::unique_ptr<Node>> roots, bool additive) {
  OrderChanged();
  if (additive) {
    active_->name_ = name;
  } else {
    const std::string old_name = active_->Name();
    // The front root is fetched afresh each turn because component calls may add or remove roots.
    // Emptying the queue after each root carries out the destroys its components asked for before
    // the next root goes.
    while (!active_->roots_.empty()) {
      Node& root = *active_->roots_.front();
      DestroyNodeNow(root);
      ProcessDestroyQueue();
    }
    for (auto& listener : unloaded_listeners_) RunGuarded("screen unloaded listener", [&] { listener(old_name); });
    active_ = std::make_unique<Scene>(name);
  }
  // Roots are attached and woken one at a time: an Awake in the first root cannot yet find the
  // second through FindNode. Start comes later, in RunStartPass, after the loaded listeners.
  for (auto& root : roots) AttachRoot(std::move(root), *active_);
  for (auto& listener : loaded_listeners_) RunGuarded("screen loaded listener", [&] { listener(name); });
}

// The whole tree above and below the node moves, since scenes own roots. Null, unattached and
// already surviving nodes are left alone, and no enable or disable call is made here.
void SceneManager::MarkSurvivor(Node* node) {
  OrderChanged();
  if (!node || !node->IsAttached()) return;
  Node* root = node;
  while (root->Parent()) root = root->Parent();
  if (root->GetScene() == &survivors_) return;
  std::unique_ptr<Node> owned = root->DetachFromParent();
  owned->SetSceneRecursive(&survivors_);
  survivors_.roots_.push_back(std::move(owned));
}

bool SceneManager::IsSurvivor(const Node* node) const { return node && node->GetScene() == &survivors_; }

void SceneManager::OnSceneUnloaded(std::function<void(const std::string&)> listener) {
  unloaded_listeners_.push_back(std::move(listener));
}

void SceneManager::OnSceneLoaded(std::function<void(const std::string&)> listener) {
  loaded_listeners_.push_back(std::move(listener));
}

// "Hall/Door/Knob" splits into the root name "Hall" and the rest "Door/Knob". Without a slash, or
// with nothing after it, the root itself is the answer. If a matching root lacks the rest, the
// search goes on to other roots of that name.
Node* SceneManager::FindNode(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const Scene* scene : std::array<const Scene*, 2>{active_.get(), &survivors_}) {
    for (const auto& root : scene->Roots()) {
      if (root->name != first) continue;
      if (rest.empty()) return root.get();
      if (Node* found = root->Find(rest)) return found;
    }
  }
  return nullptr;
}

void SceneManager::ForEachNode(const std::function<void(Node&)>& visit) const {
  for (const Scene* scene : std::array<const Scene*, 2>{&survivors_, active_.get()}) {
    for (size_t i = 0; i < scene->Roots().size(); ++i) PreOrder(*scene->Roots()[i], visit);
  }
}

// ---- lifecycle ----

void SceneManager::AttachRoot(std::unique_ptr<Node> node, Scene& scene) {
  OrderChanged();
  // Taken before the pointer is moved into the scene. NodeAttached comes last so that component
  // calls see the node already in place.
  Node& attached = *node;
  node->parent_ = nullptr;
  node->SetSceneRecursive(&scene);
  scene.roots_.push_back(std::move(node));
  NodeAttached(attached);
}

void SceneManager::NodeAttached(Node& node) {
  if (node.ActiveInHierarchy()) ActivateSubtree(node);
}

void SceneManager::ActivateSubtree(Node& node) {
  if (!node.ActiveSelf()) return;
  // Indexing stays valid if a call adds components, and reaches the added ones. EnableComponent
  // does not repeat Awake or OnEnable for one that is already live.
  for (size_t i = 0; i < node.components_.size(); ++i) {
    if (!node.ActiveInHierarchy()) return;  // an earlier call deactivated it
    EnableComponent(*node.components_[i]);
  }
  for (const Ref<Node>& child : ChildrenOf(node)) {
    if (!node.ActiveInHierarchy()) return;
    // One moved elsewhere by an earlier call is still woken if it is active there.
    if (child && child->IsAttached() && child->ActiveInHierarchy()) ActivateSubtree(*child);
  }
}

// Called for a node that was active in the hierarchy and no longer is (or is
// about to go); children that were inactive themselves have nothing live.
void SceneManager::DeactivateSubtree(Node& node) {
  // DisableComponent returns at once for what is not live, so visiting inactive nodes costs no
  // calls.
  for (size_t i = 0; i < node.components_.size(); ++i) DisableComponent(*node.components_[i]);
  for (const Ref<Node>& child : ChildrenOf(node)) {
    // One moved elsewhere by an earlier call lives on there. Children that are
    // inactive themselves are visited too: an OnDisable above may just have
    // switched one off, after the hierarchy was already inactive.
    if (child && child->Parent() == &node) DeactivateSubtree(*child);
  }
}

// Goes down only through children that are active and shown themselves. If a panel is hidden while
// its popup was already hidden, the popup gets no second OnHide.
void SceneManager::NotifyShown(Node& node, bool shown) {
  for (size_t i = 0; i < node.components_.size(); ++i) {
    Component& component = *node.components_[i];
    if (!component.live_) continue;
    if (shown) {
      CallComponent(component, "OnShow", [&] { component.OnShow(); });
    } else {
      CallComponent(component, "OnHide", [&] { component.OnHide(); });
    }
  }
  for (const Ref<Node>& child : ChildrenOf(node)) {
    if (child && child->Parent() == &node && child->ActiveSelf() && child->ShownSelf()) NotifyShown(*child, shown);
  }
}

// Brings a component as far as its state allows: Awake even when disabled, OnEnable only when
// enabled on an active node, then a place in the start queue.
void SceneManager::EnableComponent(Component& component) {
  // One not started yet joins the update pass when it starts.
  if (component.started_) OrderChanged();
  if (component.destroy_pending_ && component.awake_ && !component.live_) return;
  if (!component.awake_) {
    // Set before the call, so enabling the component again from inside Awake does not run Awake
    // twice.
    component.awake_ = true;
    CallComponent(component, "Awake", [&] {
      component.OnBeforeAwake();
      component.Awake();
    });
  }
  // Tested after Awake, which may have disabled the component, deactivated its node or already
  // made it live.
  if (!component.enabled_ || component.live_ || !component.node_->ActiveInHierarchy()) return;
  component.live_ = true;
  CallComponent(component, "OnEnable", [&] { component.OnEnable(); });
  // start_queued_ prevents a second entry when a component is switched off and on again before its
  // Start.
  if (!component.started_ && !component.start_queued_) {
    component.start_queued_ = true;
    start_queue_.emplace_back(&component);
  }
}

void SceneManager::DisableComponent(Component& component) {
  // The update pass leaves out what is not live; it is collected again
  // before a destroyed component could be reached through it.
  if (!component.live_) return;
  // Cleared first, so a nested disable from OnDisable returns early. Sequences are stopped before
  // OnDisable runs.
  component.live_ = false;
  Runtime::Current().Sequences().StopAll(component);
  CallComponent(component, "OnDisable", [&] { component.OnDisable(); });
}

void SceneManager::RunStartPass() {
  while (!start_queue_.empty()) {
    std::vector<Ref<Component>> batch;
    // Components enabled by a Start go into the emptied queue, and the outer loop takes them in
    // this same pass.
    batch.swap(start_queue_);
    for (const Ref<Component>& ref : batch) {
      Component* component = ref.Get();
      if (!component) continue;
      // Cleared even when Start is then skipped; otherwise a component disabled while waiting
      // could not be queued again.
      component->start_queued_ = false;
      if (component->started_ || !component->live_) continue;  // queued again when enabled
      component->started_ = true;
      OrderChanged();
      CallComponent(*component, "Start", [&] { component->Start(); });
    }
  }
}

// Survivors come first, then the active scene, both in pre-order. An inactive node cuts off its
// whole branch. The lambda receives itself as `self` in order to recurse.
template <class Visit>
void SceneManager::CollectLive(std::vector<Component*>& out, Visit&& keep) const {
  out.clear();
  auto collect = [&](auto& self, const Node& node) -> void {
    if (!node.ActiveSelf()) return;
    for (const auto& component : node.components_) {
      if (component->live_ && keep(*component)) out.push_back(component.get());
    }
    for (const auto& child : node.children_) self(self, *child);
  };
  for (const Scene* scene : std::array<const Scene*, 2>{&survivors_, active_.get()}) {
    for (const auto& root : scene->Roots()) collect(collect, *root);
  }
}

void SceneManager::RunUpdatePass() {
  std::vector<Component*> pass;
  pass.swap(update_pass_);
  if (update_pass_generation_ != order_generation_) {
    // A component is left out only when it needs neither call; one with just LateUpdate stays, as
    // RunLateUpdatePass uses the same list.
    CollectLive(pass, [](const Component& c) { return c.started_ && !(c.no_update_ && c.no_late_update_); });
    // Recorded before the calls below, so a change made by an Update raises the counter past it
    // and the next frame collects again.
    update_pass_generation_ = order_generation_;
  }
  for (Component* component : pass) {
    if (component->live_ && !component->no_update_) CallComponent(*component, "Update", [&] { component->Update(); });
  }
  pass.swap(update_pass_);
}

// The components of this frame's update pass that are still live; nothing is
// freed before the end of the frame, so the pointers hold.
void SceneManager::RunLateUpdatePass() {
  // Not collected again even if the order changed: a component enabled since the update pass waits
  // for the next frame.
  std::vector<Component*> pass;
  pass.swap(update_pass_);
  for (Component* component : pass) {
    if (component->live_ && !component->no_late_update_) {
      CallComponent(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
  }
  pass.swap(update_pass_);
}

// Collects its own list because update_pass_ holds only started components, while focus also
// reaches live ones still waiting for Start.
void SceneManager::BroadcastFocus(bool focused) {
  std::vector<Component*> pass;
  CollectLive(pass, [](const Component&) { return true; });
  for (Component* component : pass) {
    if (component->live_) {
      CallComponent(*component, "OnApplicationFocus", [&] { component->OnApplicationFocus(focused); });
    }
  }
}

void SceneManager::BroadcastQuit() {
  std::vector<Component*> pass;
  CollectLive(pass, [](const Component&) { return true; });
  for (Component* component : pass) {
    if (component->live_) CallComponent(*component, "OnApplicationQuit", [&] { component->OnApplicationQuit(); });
  }
}

void SceneManager::QueueDestroy(Object& object, float delay_seconds) {
  if (delay_seconds > 0) {
    // A delay of 2 at game time 10 gives due 12. The object is not marked pending until then, so
    // it can still be destroyed sooner; its handle is then null.
    timed_destroys_.push_back({Ref<Object>(&object), Time::GameTime() + delay_seconds});
    return;
  }
  if (auto* node = dynamic_cast<Node*>(&object)) {
    // The pending flag keeps an object from being queued twice.
    if (node->destroy_pending_) return;
    node->destroy_pending_ = true;
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (component->destroy_pending_) return;
    component->destroy_pending_ = true;
  }
  destroy_queue_.emplace_back(&object);
}

void SceneManager::QueueDueDestroys() {
  if (timed_destroys_.empty()) return;
  const double now = Time::GameTime();
  std::vector<TimedDestroy> waiting;
  std::vector<Ref<Object>> due;
  for (TimedDestroy& entry : timed_destroys_) {
    (entry.due <= now + kTimeTolerance ? due.push_back(entry.object) : waiting.push_back(entry));
  }
  // The list is settled before anything is queued, and objects already gone are dropped through
  // their null handles.
  timed_destroys_.swap(waiting);
  for (const Ref<Object>& ref : due) {
    if (Object* object = ref.Get()) QueueDestroy(*object, 0);
  }
}

void SceneManager::ProcessDestroyQueue() {
  while (!destroy_queue_.empty()) {
    std::vector<Ref<Object>> batch;
    // Destroys requested by OnDisable or OnDestroy land in the emptied queue and are handled
    // before this returns. A component freed along with its node earlier in the batch has a null
    // handle.
    batch.swap(destroy_queue_);
    for (const Ref<Object>& ref : batch) {
      Object* object = ref.Get();
      if (!object) continue;
      if (auto* node = dynamic_cast<Node*>(object)) {
        DestroyNodeNow(*node);
      } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
      }
    }
  }
}

void SceneManager::CallOnDestroy(Node& node) {
  PreOrder(node, [&](Node& each) {
    // Marking the whole subtree makes a later QueueDestroy without delay on any of it return
    // early.
    each.destroy_pending_ = true;
    for (size_t i = 0; i < each.components_.size(); ++i) {
      Component& component = *each.components_[i];
      component.destroy_pending_ = true;
      // A component that was not awoken gets no OnDestroy.
      if (component.awake_) {
        component.awake_ = false;  // OnDestroy runs once
        CallComponent(component, "OnDestroy", [&] { component.OnDestroy(); });
      }
    }
  });
}

void SceneManager::DestroyNodeNow(Node& node) {
  OrderChanged();
  // Component calls below may free the node, so the handle is tested after each round. Every
  // OnDisable in the subtree comes before the first OnDestroy.
  Ref<Node> alive(&node);
  if (node.IsAttached() && node.ActiveInHierarchy()) DeactivateSubtree(node);
  if (!alive) return;
  CallOnDestroy(node);
  if (!alive) return;
  std::unique_ptr<Node> owned = node.DetachFromParent();
  owned.reset();
}

void SceneManager::DestroyComponentNow(Component& component) {
  OrderChanged();
  Ref<Component> alive(&component);
  DisableComponent(component);
  // The handle is tested before the component is read, since its own OnDisable may have led to its
  // release.
  if (alive && component.awake_) {
    component.awake_ = false;
    CallComponent(component, "OnDestroy", [&] { component.OnDestroy(); });
  }
  if (!alive) return;
  Node* node = component.node_;
  node->RemoveComponent(component);
}

void SceneManager::DestroyAll() {
  OrderChanged();
  // Dropping the loads first keeps a finished screen from being attached after everything is gone.
  loading_.reset();
  pending_switch_.reset();
  for (Scene* scene : {active_.get(), &survivors_}) {
    while (!scene->roots_.empty()) {
      DestroyNodeNow(*scene->roots_.front());
      ProcessDestroyQueue();
    }
  }
  // Cleared last, because the component calls above may still have added entries.
  timed_destroys_.clear();
  start_queue_.clear();
}

}  // namespace platform
