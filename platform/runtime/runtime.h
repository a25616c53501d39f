#pragma once
// One running game: its screens, clock, sequences and main-loop queue.
// There is one current runtime per process (tests make one per case); the
// static services (Time, Destroy, single instances) act on it.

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

  // The frame rate the game asks for (the frame loop paces to it).
  int TargetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int rate) { target_frame_rate_ = rate; }

 private:
  void RunHooks(FramePhase phase);

  Runtime* previous_;
  FrameClock clock_;
  SequenceRunner sequences_;
  SceneManager scenes_;
  std::shared_ptr<MainThreadQueue> main_queue_ = std::make_shared<MainThreadQueue>();
  // A deque, so a hook that adds hooks while it runs is not moved under itself.
  std::deque<std::pair<FramePhase, std::function<void()>>> hooks_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  int target_frame_rate_ = 60;
  bool quit_requested_ = false;
  bool shut_down_ = false;
};

}  // namespace platform
