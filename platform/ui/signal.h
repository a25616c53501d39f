#pragma once
// A list of listeners a widget calls when something happens (a click, a new
// value). Listeners added while it runs wait for the next call; listeners
// removed while it runs are not called. Each call is guarded, so one failing
// listener does not keep the others from running.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/failure.h"

namespace platform {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = uint64_t;

  ListenerId AddListener(Listener listener) {
    entries_.push_back(std::make_shared<Entry>(Entry{++last_id_, std::move(listener), false}));
    return last_id_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& entry) {
      if (entry->id != id) return false;
      entry->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }
  size_t ListenerCount() const { return entries_.size(); }

  void Invoke(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> running = entries_;
    for (const auto& entry : running) {
      if (entry->removed || !entry->listener) continue;
      RunGuarded("widget listener", [&] { entry->listener(args...); });
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId last_id_ = 0;
};

}  // namespace platform
