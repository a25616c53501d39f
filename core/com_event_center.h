#pragma once
// The event bus of the current runtime's game: parts of the game tell each other that something
// happened without knowing each other.
//
// Each event has one table entry holding the kind of its listeners (their
// argument list) and the listeners in registration order, duplicates allowed.
// Adding or broadcasting with another argument list than the entry's kind,
// and removing from an event without listeners, are programming errors thrown
// as platform::ProgrammingError. Main thread only; there is no lock.
//
//   ComEventCenter::AddListener(ComEventTypeEnum::FreshCoins, this, &Foo::OnFreshCoins);
//   ComEventCenter::Broadcast(ComEventTypeEnum::FreshExp, 0.5f, false);
//   ComEventCenter::RemoveListener(ComEventTypeEnum::FreshCoins, this, &Foo::OnFreshCoins);
//
// The argument types of a broadcast are the deduced types of its arguments, so
// 0.5 (a double) does not reach a listener of float; name them explicitly
// (Broadcast<float, bool>(...)) when a literal would deduce another type.
// Listener objects usually register through EventSubscriptions, which removes
// the registrations when the object goes away.

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/com_event_type.h"
#include "core/event_call_back.h"

namespace game {

class ComEventCenter {
 public:
  ComEventCenter() = delete;

  // Appends the listener; adding it twice makes it run twice per broadcast.
  template <class... Args>
  static void AddListener(ComEventTypeEnum eventType, EventCallBack<Args...> callBack);

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void AddListener(ComEventTypeEnum eventType, Owner* owner, Method handler) {
    AddListener(eventType, typename EventCallBackOf<Method>::type(owner, handler));
  }

  // Removes the latest registration equal to `callBack`; none is not an error.
  template <class... Args>
  static void RemoveListener(ComEventTypeEnum eventType, EventCallBack<Args...> callBack);

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  static void RemoveListener(ComEventTypeEnum eventType, Owner* owner, Method handler) {
    RemoveListener(eventType, typename EventCallBackOf<Method>::type(owner, handler));
  }

  // Calls the listeners registered when the broadcast starts, in registration
  // order; changes they make take effect from the next broadcast. A listener
  // that throws ends the broadcast and the exception reaches the caller. An
  // event without listeners is dropped.
  template <class... Args>
  static void Broadcast(ComEventTypeEnum eventType, const Args&... args);

 private:
  friend class GameContext;  // holds the table

  struct ListenerKind {
    const std::type_info* type;
    std::string (*name)();
    bool operator==(const ListenerKind& other) const { return *type == *other.type; }
  };

  template <class... Args>
  using Listeners = std::vector<EventCallBack<Args...>>;

  struct Entry {
    ListenerKind kind;
    // A const Listeners<...> of `kind`, replaced whole on every change so a
    // broadcast under way keeps the list it started with.
    std::shared_ptr<const void> listeners;
    std::size_t count = 0;
  };

  using EventTable = std::map<ComEventTypeEnum, Entry>;

  template <class... Args>
  static ListenerKind KindOf() {
    return {&typeid(EventCallBack<Args...>), &EventCallBack<Args...>::KindName};
  }

  template <class... Args>
  static std::shared_ptr<const Listeners<Args...>> ListenersOf(const Entry& entry) {
    if (!entry.listeners) return std::make_shared<const Listeners<Args...>>();
    return std::static_pointer_cast<const Listeners<Args...>>(entry.listeners);
  }

  template <class... Args>
  static void Replace(Entry& entry, Listeners<Args...> listeners) {
    entry.count = listeners.size();
    entry.listeners = std::make_shared<const Listeners<Args...>>(std::move(listeners));
  }

  // The entry to add to, inserted when missing; throws on a kind mismatch.
  static Entry& OnListenerAdding(ComEventTypeEnum eventType, const ListenerKind& kind);
  // The entry to remove from; throws when missing, empty or of another kind.
  static Entry& OnListenerRemoving(ComEventTypeEnum eventType, const ListenerKind& kind);
  // Drops the event's key once its last listener is gone.
  static void OnListenerRemoved(ComEventTypeEnum eventType);
  // The entry to broadcast to, or null when nobody listens; throws on a kind mismatch.
  static const Entry* FindForBroadcast(ComEventTypeEnum eventType, const ListenerKind& kind);

  static EventTable& Table();
};

template <class... Args>
void ComEventCenter::AddListener(ComEventTypeEnum eventType, EventCallBack<Args...> callBack) {
  Entry& entry = OnListenerAdding(eventType, KindOf<Args...>());
  try {
    Listeners<Args...> next = *ListenersOf<Args...>(entry);
    next.push_back(std::move(callBack));
    Replace(entry, std::move(next));
  } catch (...) {
    OnListenerRemoved(eventType);  // no key left behind without listeners
    throw;
  }
}

template <class... Args>
void ComEventCenter::RemoveListener(ComEventTypeEnum eventType, EventCallBack<Args...> callBack) {
  Entry& entry = OnListenerRemoving(eventType, KindOf<Args...>());
  Listeners<Args...> next = *ListenersOf<Args...>(entry);
  auto latest = std::find(next.rbegin(), next.rend(), callBack);
  if (latest != next.rend()) {
    next.erase(std::next(latest).base());
    Replace(entry, std::move(next));
  }
  OnListenerRemoved(eventType);
}

template <class... Args>
void ComEventCenter::Broadcast(ComEventTypeEnum eventType, const Args&... args) {
  const Entry* entry = FindForBroadcast(eventType, KindOf<Args...>());
  if (entry == nullptr) return;
  const std::shared_ptr<const Listeners<Args...>> snapshot = ListenersOf<Args...>(*entry);
  for (const EventCallBack<Args...>& listener : *snapshot) listener(args...);
}

}  // namespace game
