#pragma once
// The main screen's settings popup: a dimmed backdrop and a card with the
// music and sound switches and a close button. It is a plain overlay of the
// board screen, not a panel of the panel stack: made from its template under
// the screen's popup layer on first use, then shown and hidden.
//
// The switches show and change the two mute settings of the player state
// (they are saved with it). Music off stops the music at once; music on
// starts the main screen's music again. A press on a switch, the close
// button or the backdrop around the card is taken only while presses are
// allowed (GameManager::isCanClick) and clicks (heard only with sound on).

#include "mainscreen/setting_switch.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"

namespace game {

class SettingPopup : public platform::Component {
 public:
  static constexpr const char* kTemplatePath = "ComResources/2DPrefabs/SettingPopup";
  static constexpr float kOpenSeconds = 0.25f;
  static constexpr float kCloseSeconds = 0.15f;

  platform::Ref<platform::Image> Backdrop;
  platform::Ref<platform::Node> Card;
  platform::Ref<SettingSwitch> MusicSwitch;
  platform::Ref<SettingSwitch> SoundSwitch;
  platform::Ref<platform::Node> btn_Close;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("Backdrop", &SettingPopup::Backdrop),
                               platform::FieldOf("Card", &SettingPopup::Card),
                               platform::FieldOf("MusicSwitch", &SettingPopup::MusicSwitch),
                               platform::FieldOf("SoundSwitch", &SettingPopup::SoundSwitch),
                               platform::FieldOf("btn_Close", &SettingPopup::btn_Close));
  }

  // The popup of `screen` (the main screen's root), made hidden on first use.
  static SettingPopup* Of(platform::Node& screen);

  // Shows the saved settings and opens, above everything else of the screen.
  void Show();
  // Closes with a short shrink; the popup is hidden when it ends.
  void Close();
  // Open and not closing.
  bool IsShown() const;

  void ToggleMusic();
  void ToggleSound();

  void Awake() override;
  void OnDestroy() override;

 private:
  void KillTweens();

  float backdropAlpha_ = 0;  // the layout's dimming, faded in on each opening
  bool closing_ = false;
};

}  // namespace game
