#pragma once
// Listener kinds of the event bus.
//
// EventCallBack<Args...> is a listener taking the arguments Args (zero to five
// plain types, no result). A listener is an owner object plus one of its
// member functions; two listeners built from the same object and the same
// member function are equal, which is how a registration is found again for
// removal. The kind of a listener is its argument list, and the bus compares
// kinds by that list alone.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/runtime/failure.h"

namespace game {

// Readable name of a type carried by an event, for the bus's error messages.
// Every such type names itself with a specialization; the game types are named
// beside the event list (com_event_type.h).
template <class T>
struct EventArgName;

template <>
struct EventArgName<int> {
  static constexpr std::string_view value = "int";
};
template <>
struct EventArgName<long> {
  static constexpr std::string_view value = "long";
};
template <>
struct EventArgName<long long> {
  static constexpr std::string_view value = "long long";
};
template <>
struct EventArgName<unsigned> {
  static constexpr std::string_view value = "unsigned";
};
template <>
struct EventArgName<float> {
  static constexpr std::string_view value = "float";
};
template <>
struct EventArgName<double> {
  static constexpr std::string_view value = "double";
};
template <>
struct EventArgName<bool> {
  static constexpr std::string_view value = "bool";
};
template <>
struct EventArgName<std::string> {
  static constexpr std::string_view value = "std::string";
};

template <class T>
std::string EventArgTypeName() {
  if constexpr (std::is_pointer_v<T>) {
    return EventArgTypeName<std::remove_cv_t<std::remove_pointer_t<T>>>() + "*";
  } else {
    static_assert(
        requires { EventArgName<T>::value; }, "a type carried by an event needs an EventArgName specialization");
    return std::string(EventArgName<T>::value);
  }
}

// "EventCallBack" for no argument, else "EventCallBack<int, double>".
template <class... Args>
std::string EventKindName() {
  std::string name = "EventCallBack";
  if constexpr (sizeof...(Args) > 0) {
    name += '<';
    std::string_view separator;
    ((name += separator, name += EventArgTypeName<Args>(), separator = ", "), ...);
    name += '>';
  }
  return name;
}

template <class... Args>
class EventCallBack {
  static_assert(sizeof...(Args) <= 5, "an event carries at most five arguments");
  static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                "a listener kind is named by plain argument types");

 public:
  // `alive`, when given, is the owner's liveness flag: once it reads false the
  // listener is skipped, even by a broadcast already under way.
  template <class Owner, class... Params>
  EventCallBack(std::type_identity_t<Owner>* owner, void (Owner::*handler)(Params...),
                std::shared_ptr<const bool> alive = nullptr)
      : handler_(Bind<Owner, Params...>(owner, handler)), alive_(std::move(alive)) {}

  template <class Owner, class... Params>
  EventCallBack(const std::type_identity_t<Owner>* owner, void (Owner::*handler)(Params...) const,
                std::shared_ptr<const bool> alive = nullptr)
      : handler_(Bind<const Owner, Params...>(owner, handler)), alive_(std::move(alive)) {}

  static std::string KindName() { return EventKindName<Args...>(); }

  void operator()(const Args&... args) const {
    if (alive_ && !*alive_) return;
    handler_->Invoke(args...);
  }

  // Same owner object and same member function; the liveness flag plays no part.
  friend bool operator==(const EventCallBack& a, const EventCallBack& b) { return a.handler_->SameAs(*b.handler_); }

 private:
  struct Handler {
    virtual ~Handler() = default;
    virtual void Invoke(const Args&... args) const = 0;
    virtual bool SameAs(const Handler& other) const = 0;
  };

  template <class Owner, class Method>
  struct MemberHandler final : Handler {
    MemberHandler(Owner* owner, Method method) : owner(owner), method(method) {}
    void Invoke(const Args&... args) const override { (owner->*method)(args...); }
    bool SameAs(const Handler& other) const override {
      if (typeid(other) != typeid(MemberHandler)) return false;
      const auto& that = static_cast<const MemberHandler&>(other);
      return that.owner == owner && that.method == method;
    }
    Owner* owner;
    Method method;
  };

  template <class Owner, class... Params, class Method>
  static std::shared_ptr<const Handler> Bind(Owner* owner, Method method) {
    CheckParameters<Params...>();
    if (owner == nullptr || method == nullptr) {
      throw platform::ProgrammingError("EventCallBack needs an owner object and a member function");
    }
    return std::make_shared<MemberHandler<Owner, Method>>(owner, method);
  }

  // The handler receives the broadcast's arguments as const lvalues: each of
  // its parameters is the argument type itself, taken by value or by const
  // lvalue reference.
  template <class... Params>
  static void CheckParameters() {
    static_assert(sizeof...(Params) == sizeof...(Args), "the handler takes another number of arguments");
    if constexpr (sizeof...(Params) == sizeof...(Args)) {
      static_assert((std::is_same_v<std::remove_cvref_t<Params>, Args> && ...),
                    "the handler's parameter types differ from the listener kind");
      static_assert(((!std::is_reference_v<Params> ||
                      (std::is_lvalue_reference_v<Params> && std::is_const_v<std::remove_reference_t<Params>>)) &&
                     ...),
                    "a handler takes its arguments by value or by const lvalue reference");
    }
  }

  std::shared_ptr<const Handler> handler_;
  std::shared_ptr<const bool> alive_;
};

// The kind of listener a member function makes: its parameter types, plain.
template <class Method>
struct EventCallBackOf;
template <class Owner, class... Params>
struct EventCallBackOf<void (Owner::*)(Params...)> {
  using type = EventCallBack<std::remove_cvref_t<Params>...>;
};
template <class Owner, class... Params>
struct EventCallBackOf<void (Owner::*)(Params...) const> {
  using type = EventCallBack<std::remove_cvref_t<Params>...>;
};

}  // namespace game
