#pragma once
// The cloud layer of the weather screen: four clouds drifting across the sky
// in endless loops on their horizontal anchored positions.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"

namespace game {

enum class CloudType { 晴 = 0, 多云 = 1, 超多云 = 2 };

class CloudManager : public platform::Component {
 public:
  platform::Ref<platform::Node> CloudSmall;
  platform::Ref<platform::Node> CloudMiddle;
  platform::Ref<platform::Node> CloudBig;
  platform::Ref<platform::Node> CloudBig1;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("CloudSmall", &CloudManager::CloudSmall),
                               platform::FieldOf("CloudMiddle", &CloudManager::CloudMiddle),
                               platform::FieldOf("CloudBig", &CloudManager::CloudBig),
                               platform::FieldOf("CloudBig1", &CloudManager::CloudBig1));
  }

  // Puts the clouds at their start positions.
  void OnEnable() override;
  // Starts the four drift loops (the type does not change them); loops of an
  // earlier call are stopped first.
  void SetCloutLv(CloudType type);
};

}  // namespace game
