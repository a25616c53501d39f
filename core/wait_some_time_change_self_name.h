#pragma once
// `time` seconds after its first frame, renames its object to "0" and hides it.

#include "platform/runtime/component.h"

namespace game {

class WaitSomeTimeChangeSelfName : public platform::Component {
 public:
  float time = 1;

  void Start() override;

 private:
  platform::Sequence RenameLater();
};

}  // namespace game
