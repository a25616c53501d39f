#pragma once
// One gift box on the board: it falls onto its reserved slot, bounces there
// and opens into its unit when tapped or by itself after 8 seconds. The video
// box instead offers its unit for a video when tapped and vanishes after 15
// seconds when left alone.

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/button.h"

namespace game {

class DroppableSpace;

class BoxScript : public platform::Component {
 public:
  static constexpr double kSelfOpenSeconds = 8;
  static constexpr double kVideoBoxSeconds = 15;

  int getid = 0;
  platform::Ref<DroppableSpace> gettargetSpace;
  platform::Ref<platform::Button> btn_Box;
  // Shown while the box falls, hidden when it lands (optional).
  platform::Ref<platform::Node> parachute;
  // The layer the box moves to when it lands, when it fell on another one.
  platform::Ref<platform::Node> landingLayer;
  bool canClick = false;
  bool isClicked = false;
  bool isAdBox = false;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("btn_Box", &BoxScript::btn_Box),
                               platform::FieldOf("isAdBox", &BoxScript::isAdBox),
                               platform::FieldOf("parachute", &BoxScript::parachute));
  }

  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;

  void GetInfo(int id, DroppableSpace* targetSpace);
  void Click();
  void GiveBigBoxGun();
  void AddParticle();

  bool IsSelfOpenRunning() const { return IsSequenceRunning(kOpenSelf); }

 private:
  static constexpr const char* kOpenSelf = "OpenSelf";

  // The end of the fall: tappable, the parachute folded, on the board's layer.
  void Land();
  platform::Sequence OpenSelf();
  platform::Sequence StartBounceLater();
  void FreeSlot();
  // An unopened ordinary box is kept in the save as its unit.
  void KeepAsUnit();

  int slotIndex_ = -1;
};

}  // namespace game
