#pragma once
// The event bus of the current runtime's game: parts of the game tell each
// other that something happened without knowing each other.
//
// An event's argument list is part of its type (ComEventKind, com_event_type.h):
// the event is named as a template argument, and a broadcast with other
// arguments, or a listener of another kind, does not compile.
//
//   ComEventCenter::AddListener<ComEventTypeEnum::FreshCoins>(this, &Foo::OnFreshCoins);
//   ComEventCenter::Broadcast<ComEventTypeEnum::FreshExp>(0.5f, false);
//   ComEventCenter::RemoveListener<ComEventTypeEnum::FreshCoins>(this, &Foo::OnFreshCoins);
//
// A broadcast's arguments convert to the event's argument types as in a
// braced initialisation, and only implicitly: no narrowing, so 0.5 (a double)
// is refused for a float, and an int for a ComPanelType. Each event keeps its
// listeners in registration order, duplicates allowed; removing from an event without listeners is a programming error
// thrown as platform::ProgrammingError. Main thread only; there is no lock.
// Listener objects usually register through EventSubscriptions, which removes
// the registrations when the object goes away.

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/com_event_type.h"
#include "core/event_call_back.h"

namespace game {

// Whether `Given` converts implicitly to a parameter of type `Param`, without narrowing.
template <class Given, class Param>
concept EventArgConverts = std::is_convertible_v<const Given&, Param> && requires(const Given& given) {
  Param{given};
};

template <class Kind, class... Given>
struct EventKindAccepts : std::false_type {};
template <class... Params, class... Given>
  requires(sizeof...(Params) == sizeof...(Given))
struct EventKindAccepts<EventCallBack<Params...>, Given...>
    : std::bool_constant<(EventArgConverts<Given, Params> && ...)> {};

// Whether event E can be broadcast with these arguments.
template <ComEventTypeEnum E, class... Given>
concept ComEventArgs = EventKindAccepts<ComEventKind<E>, Given...>::value;

// Whether a member function is a listener of event E (takes its argument list).
template <ComEventTypeEnum E, class Method>
concept ComEventHandler = std::is_member_function_pointer_v<Method> &&
    std::is_same_v<typename EventCallBackOf<Method>::type, ComEventKind<E>>;

class ComEventCenter {
 public:
  ComEventCenter() = delete;

  // Appends the listener; adding it twice makes it run twice per broadcast.
  template <ComEventTypeEnum E>
  static void AddListener(ComEventKind<E> callBack);

  template <ComEventTypeEnum E, class Owner, class Method>
  static void AddListener(Owner* owner, Method handler) {
    static_assert(ComEventHandler<E, Method>,
                  "尝试为事件添加不同类型的委托"
                  " (the handler's parameters are not the event's argument list)");
    AddListener<E>(ComEventKind<E>(owner, handler));
  }

  // Removes the latest registration equal to `callBack`; none is not an error.
  template <ComEventTypeEnum E>
  static void RemoveListener(ComEventKind<E> callBack);

  template <ComEventTypeEnum E, class Owner, class Method>
  static void RemoveListener(Owner* owner, Method handler) {
    static_assert(ComEventHandler<E, Method>,
                  "移除监听错误：尝试为事件移除不同类型的委托"
                  " (the handler's parameters are not the event's argument list)");
    RemoveListener<E>(ComEventKind<E>(owner, handler));
  }

  // Calls the listeners registered when the broadcast starts, in registration
  // order; changes they make take effect from the next broadcast. A listener
  // that throws ends the broadcast and the exception reaches the caller. An
  // event without listeners is dropped.
  template <ComEventTypeEnum E, class... Given>
  static void Broadcast(const Given&... args) {
    static_assert(ComEventArgs<E, Given...>,
                  "广播事件错误：事件对应委托具有不同的类型"
                  " (the arguments are not the event's argument list)");
    BroadcastTo(E, static_cast<const ComEventKind<E>*>(nullptr), args...);
  }

 private:
  friend class GameContext;  // holds the table

  // Each entry holds a const Listeners<...> of its event's kind, replaced
  // whole on every change so a broadcast under way keeps the list it started with.
  template <class... Args>
  using Listeners = std::vector<EventCallBack<Args...>>;

  struct Entry {
    std::shared_ptr<const void> listeners;
    std::size_t count = 0;
  };

  using EventTable = std::map<ComEventTypeEnum, Entry>;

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

  template <class... Args>
  static void AddTo(ComEventTypeEnum eventType, EventCallBack<Args...> callBack);
  template <class... Args>
  static void RemoveFrom(ComEventTypeEnum eventType, const EventCallBack<Args...>& callBack);
  template <class... Params, class... Given>
  static void BroadcastTo(ComEventTypeEnum eventType, const EventCallBack<Params...>*, const Given&... args);

  // The entry to add to, inserted when missing.
  static Entry& OnListenerAdding(ComEventTypeEnum eventType);
  // The entry to remove from; throws when missing or empty.
  static Entry& OnListenerRemoving(ComEventTypeEnum eventType);
  // Drops the event's key once its last listener is gone.
  static void OnListenerRemoved(ComEventTypeEnum eventType);
  // The entry to broadcast to, or null when nobody listens.
  static const Entry* FindForBroadcast(ComEventTypeEnum eventType);

  static EventTable& Table();
};

template <ComEventTypeEnum E>
void ComEventCenter::AddListener(ComEventKind<E> callBack) {
  AddTo(E, std::move(callBack));
}

template <ComEventTypeEnum E>
void ComEventCenter::RemoveListener(ComEventKind<E> callBack) {
  RemoveFrom(E, callBack);
}

template <class... Args>
void ComEventCenter::AddTo(ComEventTypeEnum eventType, EventCallBack<Args...> callBack) {
  Entry& entry = OnListenerAdding(eventType);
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
void ComEventCenter::RemoveFrom(ComEventTypeEnum eventType, const EventCallBack<Args...>& callBack) {
  Entry& entry = OnListenerRemoving(eventType);
  Listeners<Args...> next = *ListenersOf<Args...>(entry);
  auto latest = std::find(next.rbegin(), next.rend(), callBack);
  if (latest != next.rend()) {
    next.erase(std::next(latest).base());
    Replace(entry, std::move(next));
  }
  OnListenerRemoved(eventType);
}

template <class... Params, class... Given>
void ComEventCenter::BroadcastTo(ComEventTypeEnum eventType, const EventCallBack<Params...>*, const Given&... args) {
  const Entry* entry = FindForBroadcast(eventType);
  if (entry == nullptr) return;
  const std::shared_ptr<const Listeners<Params...>> snapshot = ListenersOf<Params...>(*entry);
  if constexpr ((std::is_same_v<Given, Params> && ...)) {
    for (const EventCallBack<Params...>& listener : *snapshot) listener(args...);
  } else {
    const std::tuple<Params...> converted{Params{args}...};
    for (const EventCallBack<Params...>& listener : *snapshot) std::apply(listener, converted);
  }
}

}  // namespace game
