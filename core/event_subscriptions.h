#pragma once
// The bus registrations of one listener object, removed when it goes away.
//
// A component keeps one as a member and registers through it:
//
//   subscriptions_.Add<ComEventTypeEnum::FreshCoins>(this, &Foo::OnFreshCoins);
//
// Destroying the helper (or Clear) removes every registration made through it.
// It also stops those listeners at once, even inside a broadcast that has
// already started: the broadcast's list of listeners is fixed when it starts,
// and a destroyed object must not be called.

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/com_event_center.h"
#include "core/com_event_type.h"
#include "core/event_call_back.h"

namespace game {

class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  // A failure to remove is reported, never thrown from here.
  ~EventSubscriptions();

  EventSubscriptions(const EventSubscriptions&) = delete;
  EventSubscriptions& operator=(const EventSubscriptions&) = delete;

  // Registers like ComEventCenter::AddListener; a registration the bus refuses
  // throws and is not recorded.
  template <ComEventTypeEnum E, class Owner, class Method>
  void Add(Owner* owner, Method handler) {
    static_assert(ComEventHandler<E, Method>,
                  "尝试为事件添加不同类型的委托"
                  " (the handler's parameters are not the event's argument list)");
    ComEventKind<E> callBack(owner, handler, alive_);
    ComEventCenter::AddListener<E>(callBack);
    removals_.push_back([callBack] { ComEventCenter::RemoveListener<E>(callBack); });
  }

  // Silences and removes every registration made so far, latest first; the
  // helper can be used again afterwards. When a removal fails (the bus was
  // changed behind the helper's back) the others are still removed and the
  // first failure is rethrown.
  void Clear();

  bool Empty() const { return removals_.empty(); }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::function<void()>> removals_;
};

}  // namespace game
