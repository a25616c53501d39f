#pragma once
// The player's name and avatar, shown over the main screen by its name
// button (not a panel of the panel stack). The name is typed in UTF-8 (a
// Chinese name is fine); the avatar is one of the packaged avatar pictures,
// one toggle each. Confirming keeps both in the player state, puts the
// avatar on the main screen and hides the panel; an empty or over-long name
// is refused with a tip and nothing is stored.

#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace game {

class ChangeNamePanel : public platform::Component {
 public:
  // Longest name kept, in characters (code points).
  static constexpr size_t kMaxNameLength = 12;

  platform::Ref<platform::Node> btn_UploadName;
  platform::Ref<platform::Node> btn_Close;
  platform::Ref<platform::Node> WaitNetwork;
  platform::Ref<platform::Node> HeadIconParent;
  platform::Ref<platform::Text> NowName;
  platform::Ref<platform::InputField> InputName;
  platform::Ref<platform::Node> InvalidName;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("btn_UploadName", &ChangeNamePanel::btn_UploadName),
                               platform::FieldOf("btn_Close", &ChangeNamePanel::btn_Close),
                               platform::FieldOf("WaitNetwork", &ChangeNamePanel::WaitNetwork),
                               platform::FieldOf("HeadIconParent", &ChangeNamePanel::HeadIconParent),
                               platform::FieldOf("NowName", &ChangeNamePanel::NowName),
                               platform::FieldOf("InputName", &ChangeNamePanel::InputName),
                               platform::FieldOf("InvalidName", &ChangeNamePanel::InvalidName));
  }

  int _HeadIconIndex = 1;

  void Awake() override;
  // Fills the panel from the player state; the main screen calls it when it
  // shows the panel.
  void OnEnter();
  void OnChangeHeadIcon(bool isOn, platform::Toggle* toggle);
  void UploadName();
  void Close();
};

}  // namespace game
