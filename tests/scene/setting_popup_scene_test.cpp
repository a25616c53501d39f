// The settings popup of the main screen: opened from the settings button,
// its music and sound switches over the saved mute settings and the sounds
// they govern, and closing it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/com_audio.h"
#include "core/save_manager_com.h"
#include "main_screen_scene_fixture.h"
#include "mainscreen/setting_popup.h"
#include "platform/audio/audio.h"
#include "platform/audio/null_audio_device.h"
#include "platform/ui/event_system.h"

namespace game {
namespace {

// Presses the settings popup through simulated touches and checks that the switches, the mute
// flags in the save and the audio that sounds agree. The fixture opens the popup from the main
// screen, keeps a pointer to it and turns short paths into presses below it. Tests put flags in
// the save before loading the screen, and popup is usable only after OpenPopup has found it. Music
// is judged by its audio source, clicks by comparing the device's sounding plays before and after
// an action.
constexpr const char* kPopup = "Canvas/PopUpWindows/SettingPopup";

class SettingPopupScene : public MainScreenScene {
 protected:
  // Looks the popup up anew on each call, so a test that loads the screen again must call this
  // before reading popup. The return type has to stay void because ASSERT_NE returns without a
  // value.
  void OpenPopup() {
    Press("SideButtons/btn_Setting");
    popup = runtime.Scenes().FindObjectOfType<SettingPopup>(true);
    ASSERT_NE(popup, nullptr);
  }
  // Takes a path below the popup: "Card/MusicRow" presses
  // Canvas/PopUpWindows/SettingPopup/Card/MusicRow.
  void PressInPopup(const std::string& path) {
    driver.Down(std::string(kPopup) + "/" + path);
    driver.Up(std::string(kPopup) + "/" + path);
  }
  // A touch at a point of the screen, whatever is there.
  void TouchAt(platform::Vec2 world) {
    // Down and up share one pointer id so that they form a single touch, with a frame run after
    // each.
    platform::EventSystem& events = platform::EventSystem::Current();
    events.PointerDown(platform::AutomationDriver::kPointerId, world);
    driver.Frames(1);
    events.PointerUp(platform::AutomationDriver::kPointerId, world);
    driver.Frames(1);
  }
  // False also while popup is still null. This asks about the node, whereas IsShown is the popup's
  // own state and can change earlier when closing.
  bool PopupVisible() const { return popup && popup->GetNode()->ActiveInHierarchy(); }

  platform::AudioSource* Music() const { return ComAudio::Instance()->bgm.Get(); }
  bool MusicPlaying() const { return Music() && Music()->IsPlaying(); }

  // The plays of the click sound sounding now, by handle.
  std::set<uint64_t> ClicksSounding() const {
    // The list of sources comes from the null device. With another device the set stays empty and
    // Clicks returns false.
    auto* device = dynamic_cast<platform::NullAudioDevice*>(&platform::Audio::Device());
    std::set<uint64_t> handles;
    if (!device) return handles;
    for (const auto& source : device->Sources()) {
      if (source.clip && source.clip->Path() == "ComResources/Audio/Click") handles.insert(source.handle.id);
    }
    return handles;
  }
  // Whether `action` started a click sound.
  template <class Action>
  bool Clicks(Action action) {
    Seconds(0.5);  // earlier clicks have ended
    // Handles are compared rather than counted: if play 7 ends as play 8 starts, the count stays
    // at one but 8 is still recognised as new.
    const std::set<uint64_t> before = ClicksSounding();
    action();
    for (uint64_t handle : ClicksSounding()) {
      if (!before.contains(handle)) return true;
    }
    return false;
  }

  // Not owned; null until OpenPopup succeeds.
  SettingPopup* popup = nullptr;
};

TEST_F(SettingPopupScene, TheSettingsButtonOpensThePopupShowingTheSavedSettings) {
  struct Case {
    bool muteBgm;
    bool muteEffect;
  };
  // All four combinations, so a switch wired to the other one's flag fails in the mixed cases.
  for (const Case& each : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "MuteBgm " << each.muteBgm << ", MuteEffect " << each.muteEffect);
    Save().CombineGuide = true;
    Save().MuteBgm = each.muteBgm;
    Save().MuteEffect = each.muteEffect;
    LoadScreen();
    OpenPopup();
    Seconds(0.5);
    EXPECT_TRUE(PopupVisible());
    EXPECT_TRUE(popup->IsShown());
    ASSERT_NE(popup->MusicSwitch.Get(), nullptr);
    ASSERT_NE(popup->SoundSwitch.Get(), nullptr);
    // The save stores mute while the switch shows on, so the values are opposite: MuteBgm true
    // gives IsOn false and the text 关.
    EXPECT_EQ(popup->MusicSwitch->IsOn(), !each.muteBgm);
    EXPECT_EQ(popup->SoundSwitch->IsOn(), !each.muteEffect);
    EXPECT_EQ(TextOf(popup->MusicSwitch->State), each.muteBgm ? "关" : "开");
    EXPECT_EQ(TextOf(popup->SoundSwitch->State), each.muteEffect ? "关" : "开");
  }
}

TEST_F(SettingPopupScene, TheMusicSwitchStopsAndRestartsTheMusicAndChangesTheSetting) {
  Save().CombineGuide = true;
  Save().MuteBgm = false;
  LoadScreen();
  // Without music playing first, the silence expected below would prove nothing.
  ASSERT_TRUE(MusicPlaying());
  OpenPopup();

  PressInPopup("Card/MusicRow");
  EXPECT_TRUE(Save().MuteBgm);
  EXPECT_FALSE(MusicPlaying()) << "music off is silent at once";
  EXPECT_FALSE(popup->MusicSwitch->IsOn());
  EXPECT_EQ(TextOf(popup->MusicSwitch->State), "关");
  // Looks again later, in case something starts the music after the press.
  Seconds(2);
  EXPECT_FALSE(MusicPlaying());

  PressInPopup("Card/MusicRow");
  EXPECT_FALSE(Save().MuteBgm);
  ASSERT_TRUE(MusicPlaying());
  // The restart must bring back the full state, not just any sound: full volume, looping and the
  // same clip.
  EXPECT_EQ(Music()->Volume(), 1);
  EXPECT_TRUE(Music()->loop);
  EXPECT_EQ(Music()->clip ? Music()->clip->Path() : "", "ComResources/Audio/GameBgm");
  EXPECT_TRUE(popup->MusicSwitch->IsOn());
  EXPECT_TRUE(popup->IsShown()) << "a switch leaves the popup open";
}

TEST_F(SettingPopupScene, TheSoundSwitchSilencesTheEffectsOfEveryPress) {
  Save().CombineGuide = true;
  Save().MuteEffect = false;
  LoadScreen();
  EXPECT_TRUE(Clicks([&] { OpenPopup(); })) << "the settings button clicks";
  // The mute has to be in force before this press would make its click; switching on below is the
  // reverse, already audible on its own press.
  EXPECT_FALSE(Clicks([&] { PressInPopup("Card/SoundRow"); })) << "switching sound off is not heard";
  EXPECT_TRUE(Save().MuteEffect);
  EXPECT_FALSE(popup->SoundSwitch->IsOn());
  EXPECT_FALSE(Clicks([&] { PressInPopup("Card/MusicRow"); }));
  EXPECT_FALSE(Clicks([&] { PressInPopup("Card/btn_Close"); }));
  // Besides checking the silence, this reopens the popup that the presses below need.
  EXPECT_FALSE(Clicks([&] { Press("SideButtons/btn_Setting"); }));
  EXPECT_TRUE(Save().MuteBgm) << "the music switch still works with sound off";

  EXPECT_TRUE(Clicks([&] { PressInPopup("Card/SoundRow"); })) << "switching sound on is heard";
  EXPECT_FALSE(Save().MuteEffect);
  EXPECT_TRUE(Clicks([&] { PressInPopup("Card/btn_Close"); }));
}

TEST_F(SettingPopupScene, MusicSwitchedOffStaysOffAfterTheGameIsSavedAndStartedAgain) {
  Save().CombineGuide = true;
  Save().MuteBgm = false;
  Save().MuteEffect = false;
  LoadScreen();
  OpenPopup();
  PressInPopup("Card/MusicRow");
  driver.Focus(false);  // leaving the game writes the save
  driver.Focus(true);
  const SaveDataCom written = SaveManagerCom::LoadSaveData();
  EXPECT_TRUE(written.MuteBgm);
  EXPECT_FALSE(written.MuteEffect);

  // Replaces the state in memory, so the checks below depend on what was written and not on what
  // the earlier press left behind.
  SaveDataCom::Instance() = SaveManagerCom::LoadSaveData();  // the state read back from the file
  LoadScreen();
  EXPECT_TRUE(Save().MuteBgm);
  EXPECT_FALSE(MusicPlaying()) << "the main screen keeps the music off";
  OpenPopup();
  EXPECT_FALSE(popup->MusicSwitch->IsOn());
  EXPECT_TRUE(popup->SoundSwitch->IsOn());
}

TEST_F(SettingPopupScene, TheCloseButtonAndTheBackdropCloseItButTheCardDoesNot) {
  enum class Where { CloseButton, Backdrop, Card };
  struct Case {
    const char* name;
    Where where;
    bool closes;
  };
  for (const Case& each : {Case{"close button", Where::CloseButton, true}, Case{"backdrop", Where::Backdrop, true},
                           Case{"card", Where::Card, false}}) {
    SCOPED_TRACE(each.name);
    Save().CombineGuide = true;
    LoadScreen();
    OpenPopup();
    Seconds(0.5);
    platform::Node& card = driver.Require(std::string(kPopup) + "/Card");
    switch (each.where) {
      case Where::CloseButton: PressInPopup("Card/btn_Close"); break;
      // Half the card's height plus 100 up from its position: for a height of 600 that is 400,
      // which is 100 past the half height.
      case Where::Backdrop:
        // Above the card, on the dimmed screen.
        TouchAt(card.WorldPosition() + platform::Vec2{0, card.Size().y * 0.5f + 100});
        break;
      case Where::Card: PressInPopup("Card/Title"); break;
    }
    // The popup's state changes with the press itself, while its node is given half a second to
    // disappear.
    EXPECT_EQ(popup->IsShown(), !each.closes);
    Seconds(0.5);
    EXPECT_EQ(PopupVisible(), !each.closes);
    if (!each.closes) continue;

    // And it opens again, on top of the screen, with what changed meanwhile.
    Save().MuteEffect = true;
    OpenPopup();
    Seconds(0.5);
    EXPECT_TRUE(PopupVisible());
    EXPECT_TRUE(popup->IsShown());
    EXPECT_FALSE(popup->SoundSwitch->IsOn());
    // A scale left over from closing would show up here.
    EXPECT_EQ(card.rect.localScale, (platform::Vec2{1, 1}));
    PressInPopup("Card/btn_Close");
    Seconds(0.5);
    EXPECT_FALSE(PopupVisible()) << "closes again";
    // The setup of each case leaves MuteEffect alone, so it is put back for the next one.
    Save().MuteEffect = false;
  }
}

TEST_F(SettingPopupScene, PressesAreIgnoredDuringAMergeAnimation) {
  Save().CombineGuide = true;
  Save().MuteBgm = false;
  LoadScreen();
  GameManager::Instance()->isCanClick = false;
  Press("SideButtons/btn_Setting");
  EXPECT_EQ(runtime.Scenes().FindObjectOfType<SettingPopup>(true), nullptr);

  GameManager::Instance()->isCanClick = true;
  OpenPopup();
  // Blocked only after opening, to show that the popup's own controls obey the flag as well as the
  // settings button.
  GameManager::Instance()->isCanClick = false;
  PressInPopup("Card/MusicRow");
  PressInPopup("Card/btn_Close");
  EXPECT_FALSE(Save().MuteBgm);
  EXPECT_TRUE(popup->IsShown());
  // The same press now works, so it was the flag that stopped it before and not a wrong path.
  GameManager::Instance()->isCanClick = true;
  PressInPopup("Card/MusicRow");
  EXPECT_TRUE(Save().MuteBgm);
}

}  // namespace
}  // namespace game
