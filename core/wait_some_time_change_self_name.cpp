#include "core/wait_some_time_change_self_name.h"

#include "platform/runtime/node.h"

namespace game {

void WaitSomeTimeChangeSelfName::Start() { StartSequence("RenameLater", RenameLater()); }

platform::Sequence WaitSomeTimeChangeSelfName::RenameLater() {
  co_await platform::Wait(time);
  GetNode()->name = "0";
  GetNode()->SetActive(false);
}

}  // namespace game
