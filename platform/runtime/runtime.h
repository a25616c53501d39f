#pragma once
// One running game: its screens, clock, sequences and main-loop queue, and
// the one object the layer above owns per runtime (its extension).
// The current runtime is the one whose frame is running, else the latest
// made that still lives (or the one a Use names); the static services (Time,
// Destroy, single instances) act on it. Several runtimes may live side by
// side, each a world of its own.

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "platform/runtime/main_thread_queue.h"
#include "platform/runtime/scene_manager.h"
#include "platform/runtime/sequence_runner.h"
#include "platform/runtime/time.h"

namespace platform {

enum class FramePhase { LateUpdate, Render };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();

  // Makes `runtime` the current one until the Use ends (frames, focus and
  // shutdown do this themselves).
  class Use {
   public:
    explicit Use(Runtime& runtime);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Runtime* previous_;
  };

  FrameClock& Clock() { return clock_; }
  SceneManager& Scenes() { return scenes_; }
  SequenceRunner& Sequences() { return sequences_; }
  MainThreadQueue& MainQueue() { return *main_queue_; }
  // For other threads: the queue, while this runtime lives.
  std::weak_ptr<MainThreadQueue> MainQueueHandle() { return main_queue_; }

  // One whole frame, `real_seconds` after the previous one (order in scene_manager.h).
  void RunFrame(double real_seconds);

  // Systems that run every frame at a fixed point (tweens, drawing).
  void AddFrameHook(FramePhase phase, std::function<void()> hook);

  // Application focus, as the window or the host reports it.
  void NotifyFocus(bool focused);

  // Asks the frame loop to stop after this frame; Shutdown runs the quit path.
  void RequestQuit() { quit_requested_ = true; }
  bool QuitRequested() const { return quit_requested_; }
  // OnApplicationQuit to every live component, then every object is destroyed.
  void Shutdown();
  // The process's exit status after the quit path; a part that failed to
  // keep something at quit sets it.
  void SetExitStatus(int status) { exit_status_ = status; }
  int ExitStatus() const { return exit_status_; }

  // Per-runtime services, made on first use and kept until the runtime ends
  // (after its objects are gone), such as the pointer event system.
  template <class T>
  T& Service() {
    std::shared_ptr<void>& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  // The service if it was made, else null.
  template <class T>
  T* FindService() const {
    auto found = services_.find(std::type_index(typeid(T)));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
  }

  // The one owned object of the layer above, made with T() on first use.
  // Asking for another type than the one made is a programming error. It is
  // destroyed after the runtime's objects, so their last calls still reach it.
  template <class T>
  T& Extension() {
    if (!extension_) return EmplaceExtension<T>();
    if (*extension_type_ != typeid(T)) FailExtensionType(typeid(T));
    return *static_cast<T*>(extension_.get());
  }
  // Makes the extension; one already made is a programming error.
  template <class T, class... ConstructorArgs>
  T& EmplaceExtension(ConstructorArgs&&... args) {
    if (extension_) FailExtensionType(typeid(T));
    auto made = std::make_shared<T>(std::forward<ConstructorArgs>(args)...);
    T& extension = *made;
    extension_type_ = &typeid(T);
    extension_ = std::move(made);
    return extension;
  }
  // The extension if one of type T was made, else null.
  template <class T>
  T* FindExtension() const {
    if (!extension_ || *extension_type_ != typeid(T)) return nullptr;
    return static_cast<T*>(extension_.get());
  }

  // The frame rate the game asks for (the frame loop paces to it).
  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int rate) { target_frame_rate_ = rate; }

 private:
  void RunHooks(FramePhase phase);
  [[noreturn]] void FailExtensionType(const std::type_info& asked) const;

  Runtime* previous_;
  FrameClock clock_;
  SequenceRunner sequences_;
  SceneManager scenes_;
  std::shared_ptr<MainThreadQueue> main_queue_ = std::make_shared<MainThreadQueue>();
  // A deque, so a hook that adds hooks while it runs is not moved under itself.
  std::deque<std::pair<FramePhase, std::function<void()>>> hooks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::shared_ptr<void> extension_;
  const std::type_info* extension_type_ = nullptr;
  int target_frame_rate_ = 60;
  bool quit_requested_ = false;
  int exit_status_ = 0;
  bool shut_down_ = false;
};

}  // namespace platform
