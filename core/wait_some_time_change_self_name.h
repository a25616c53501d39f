#pragma once
// `time` seconds after its first frame, renames its object to "0" and hides it.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace game {

class WaitSomeTimeChangeSelfName : public platform::Component {
 public:
  float time = 1;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("time", &WaitSomeTimeChangeSelfName::time));
  }

  void Start() override;

 private:
  platform::Sequence RenameLater();
};

}  // namespace game
