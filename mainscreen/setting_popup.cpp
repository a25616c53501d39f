/*
 * Creates the settings popup on demand, wires its presses once and animates its opening and
 * closing. Show copies the saved mute flags into the switches, and each toggle flips its flag
 * through ComAudio and then updates its switch. Opening and closing both tween the same card and
 * backdrop, so each kills the running tweens before starting its own. The closing flag covers the
 * time in which the node is still active but already on its way out.
 */
#include "mainscreen/setting_popup.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/audio_type.h"
#include "core/com_audio.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_listener.h"

namespace game {
namespace {

constexpr float kCardStartScale = 0.7f;

// Like the other main-screen buttons: the listener's press gate holds presses
// back during a merge animation.
void OnPress(platform::Node* node, std::function<void()> handler) {
  // Parts the layout leaves unset are skipped.
  if (!node) return;
  platform::UIEventListener::Get(node)->OnMouseDown = [handler = std::move(handler)](platform::Node*) { handler(); };
}

void PlayClick() { ComAudio::Instance()->PlaySound(AudioType::Click, 1.0f); }

// The backdrop's alpha as a tween value; the tween ends with the backdrop.
platform::Tween FadeBackdrop(platform::Image* backdrop, float alpha, float seconds) {
  // The tween's two callbacks hold a handle and look the image up on every step, so a backdrop
  // that is gone is passed over.
  platform::Ref<platform::Image> target(backdrop);
  return platform::Tween::To([target] { return target.Get() ? target->Alpha() : 0.0f; },
                             [target](float value) {
                               if (platform::Image* each = target.Get()) each->SetAlpha(value);
                             },
                             alpha, seconds)
      .SetTarget(backdrop);
}

}  // namespace

SettingPopup* SettingPopup::Of(platform::Node& screen) {
  // Close only deactivates the popup, so the instance from the first call stays under the screen
  // and is reused.
  if (auto* existing = screen.GetComponentInChildren<SettingPopup>(true)) return existing;
  // Without a popup layer the screen root itself becomes the parent.
  platform::Node* layer = screen.Find(PanelManager::kPanelParentName);
  platform::Node* made = platform::Instantiate(platform::LoadTemplate(kTemplatePath), layer ? layer : &screen);
  made->SetActive(false);
  auto* popup = made->GetComponent<SettingPopup>();
  if (!popup) {
    throw platform::ProgrammingError(std::string("the template \"") + kTemplatePath + "\" has no SettingPopup");
  }
  return popup;
}

void SettingPopup::Awake() {
  if (platform::Image* backdrop = Backdrop.Get()) {
    // Has to be read before Show sets the alpha to 0, since every later fade-in ends at this
    // value.
    backdropAlpha_ = backdrop->Alpha();
    OnPress(backdrop->GetNode(), [this] {
      PlayClick();
      Close();
    });
  }
  OnPress(btn_Close.Get(), [this] {
    PlayClick();
    Close();
  });
  if (SettingSwitch* music = MusicSwitch.Get()) OnPress(music->GetNode(), [this] { ToggleMusic(); });
  if (SettingSwitch* sound = SoundSwitch.Get()) OnPress(sound->GetNode(), [this] { ToggleSound(); });
}

void SettingPopup::Show() {
  const SaveDataCom& save = SaveDataCom::Instance();
  // The flags store muting while the switches show sound, hence the negation. No slide, as the
  // popup is only just appearing.
  if (SettingSwitch* music = MusicSwitch.Get()) music->SetOn(!save.MuteBgm, false);
  if (SettingSwitch* sound = SoundSwitch.Get()) sound->SetOn(!save.MuteEffect, false);
  // Also stops a close still under way, whose finished shrink would otherwise hide the popup that
  // is being reopened.
  KillTweens();
  closing_ = false;
  platform::Node* self = GetNode();
  self->SetAsLastSibling();
  self->SetActive(true);
  if (platform::Image* backdrop = Backdrop.Get()) {
    backdrop->SetAlpha(0);
    // The dimming takes 0.25 * 0.6 = 0.15 s, so it is complete before the card has finished
    // growing.
    FadeBackdrop(backdrop, backdropAlpha_, kOpenSeconds * 0.6f).SetEase(platform::Ease::OutQuad);
  }
  if (platform::Node* card = Card.Get()) {
    card->rect.localScale = {kCardStartScale, kCardStartScale};
    platform::Tween::Scale(card, 1.0f, kOpenSeconds).SetEase(platform::Ease::OutBack);
  }
}

void SettingPopup::Close() {
  // A second press during the shrink ends here and does not restart the animation.
  if (!IsShown()) return;
  closing_ = true;
  KillTweens();
  const platform::Ref<platform::Node> self(GetNode());
  // Captures a handle to the node instead of `this`, as it may run after the shrink rather than
  // within this call.
  auto hide = [self] {
    if (platform::Node* node = self.Get()) node->SetActive(false);
  };
  if (platform::Image* backdrop = Backdrop.Get()) FadeBackdrop(backdrop, 0, kCloseSeconds);
  platform::Node* card = Card.Get();
  // The card's shrink is what triggers hiding; with no card there is nothing to wait for, so the
  // popup hides at once.
  if (!card) {
    hide();
    return;
  }
  platform::Tween::Scale(card, kCardStartScale, kCloseSeconds).SetEase(platform::Ease::InBack).OnComplete(hide);
}

// The node stays active for the 0.15 s of closing, so the active state alone would still report
// the popup as open.
bool SettingPopup::IsShown() const { return GetNode()->ActiveSelf() && !closing_; }

void SettingPopup::ToggleMusic() {
  ComAudio& audio = *ComAudio::Instance();
  // The new state, opposite to the saved flag; the switch gets its inverse.
  const bool mute = !SaveDataCom::Instance().MuteBgm;
  audio.MuteBgm(mute);
  // Muting only silences the source; stopped, the music does not run on
  // unheard, and switching it on starts the main screen's track again.
  if (mute) {
    audio.StopBGM();
  } else {
    audio.ChangeBgm(AudioType::GameBgm, true);
  }
  if (SettingSwitch* music = MusicSwitch.Get()) music->SetOn(!mute, true);
  PlayClick();
}

void SettingPopup::ToggleSound() {
  ComAudio& audio = *ComAudio::Instance();
  const bool mute = !SaveDataCom::Instance().MuteEffect;
  audio.MuteEffect(mute);
  if (SettingSwitch* sound = SoundSwitch.Get()) sound->SetOn(!mute, true);
  // After the change: switching sound on is heard, switching it off is not.
  PlayClick();
}

// Tweens are registered under the backdrop image and the card node, so both have to be named here
// to stop everything.
void SettingPopup::KillTweens() {
  if (platform::Image* backdrop = Backdrop.Get()) platform::Tween::KillTweensOf(backdrop);
  if (platform::Node* card = Card.Get()) platform::Tween::KillTweensOf(card);
}

void SettingPopup::OnDestroy() { KillTweens(); }

}  // namespace game
