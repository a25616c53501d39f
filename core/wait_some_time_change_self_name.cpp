#include "core/wait_some_time_change_self_name.h"

#include "platform/runtime/node.h"

namespace game {

void WaitSomeTimeChangeSelfName::Start() { StartSequence("RenameLater", RenameLater()); }

platform::Sequence WaitSomeTimeChangeSelfName::RenameLater() {
  co_await platform::Wait(time);
  // Built, not assigned from a literal: g++ 12 at -O2 misreads that inside a
  // coroutine as an overlapping copy (-Wrestrict).
  GetNode()->name = std::string(1, '0');
  GetNode()->SetActive(false);
}

}  // namespace game
