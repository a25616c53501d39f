/*
 * Ends a listener object's registrations: the flag shared with its callbacks goes false, then the
 * stored removals run, newest first.
 */
#include "core/event_subscriptions.h"

#include <exception>
#include <utility>

#include "platform/runtime/failure.h"

namespace game {

EventSubscriptions::~EventSubscriptions() {
  platform::RunGuarded("EventSubscriptions", [this] { Clear(); });
}

void EventSubscriptions::Clear() {
  // Silence first: a broadcast already under way still holds these listeners.
  *alive_ = false;
  alive_ = std::make_shared<bool>(true);

  // The member is emptied before any removal runs, so a removal that throws is not tried again by
  // a later Clear.
  std::vector<std::function<void()>> removals = std::exchange(removals_, {});
  std::exception_ptr firstFailure;
  for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal) {
    try {
      (*removal)();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace game
