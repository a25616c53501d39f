// The name and avatar panel through the whole game from its start-up
// screen: shown by the main screen's name button, a name typed through the
// platform's text input (Chinese included), an avatar picked from the
// packaged ones, both kept in the save and the avatar put on the main
// screen; empty and over-long names are refused with a tip.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/resource_mananger.h"
#include "core/save_data_com.h"
#include "mainscreen/change_name_panel.h"
#include "panels/tips_type.h"
#include "platform/ui/event_system.h"
#include "support/main_screen_panels.h"

namespace game {
namespace {

constexpr const char* kNameButton = "Canvas/MainUI/RightButtons/btn_ChangeName";

class ChangeNameScene : public MainScreenPanels {
 protected:
  ChangeNamePanel* OpenNames() {
    Tap(kNameButton);
    Frames(2);
    return Runtime().Scenes().FindObjectOfType<ChangeNamePanel>(true);
  }
  // Clears the field with Backspace and types `text`, as a keyboard does.
  void TypeName(ChangeNamePanel& panel, const std::string& text) {
    Tap(panel.InputName->GetNode()->Path());
    platform::EventSystem& keyboard = platform::EventSystem::Current();
    while (!panel.InputName->Text().empty()) keyboard.KeyDown(platform::InputSink::Key::Backspace);
    if (!text.empty()) keyboard.TextInput(text);
    Frames(1);
  }
  platform::Node* Avatar(ChangeNamePanel& panel, int number) {
    return panel.HeadIconParent->Find(std::to_string(number));
  }
  bool Marked(ChangeNamePanel& panel, int number) { return Avatar(panel, number)->Find("Image")->ActiveSelf(); }
};

// The first showing draws a "Player" name that is kept even without a
// confirmation; one toggle per packaged avatar, the saved one marked.
TEST_F(ChangeNameScene, TheFirstShowingDrawsANameAndMarksTheSavedAvatar) {
  Player(0).HeadIcon = 7;
  LaunchOnTheBoard();
  ChangeNamePanel* panel = OpenNames();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->GetNode()->ActiveInHierarchy()) << "the name button shows the panel";
  const std::string drawn = SaveDataCom::Instance().PlayerName.value_or("");
  ASSERT_EQ(drawn.rfind("Player", 0), 0u) << drawn;
  const int number = std::stoi(drawn.substr(6));
  EXPECT_GE(number, 500);
  EXPECT_LE(number, 1499);
  EXPECT_EQ(panel->NowName->text, drawn);
  EXPECT_TRUE(Drawn(drawn));

  const int avatars = ResourceMananger::Instance()->GetHeadIconCount();
  ASSERT_EQ(avatars, 16) << "the packaged avatars";
  for (int each = 1; each <= avatars; ++each) {
    ASSERT_NE(Avatar(*panel, each), nullptr) << "avatar " << each;
    EXPECT_EQ(Marked(*panel, each), each == 7) << "avatar " << each;
  }
  EXPECT_EQ(panel->_HeadIconIndex, 7);
  Tap(panel->btn_Close);
  EXPECT_FALSE(panel->GetNode()->ActiveSelf());
  Quit();
  EXPECT_EQ(SavedOnDisk().PlayerName, drawn) << "kept though never confirmed";
}

// Confirming keeps a good name and the picked avatar, shows the avatar on
// the main screen and closes; a refused name keeps everything as it was.
TEST_F(ChangeNameScene, ConfirmingKeepsAGoodNameAndRefusesAnEmptyOrOverLongOne) {
  struct Case {
    const char* name;
    std::string typed;
    int avatar;  // 0: the avatars are not touched
    std::optional<TipsType> refused;
    std::string kept;
  };
  const std::string twelve =
      "\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf"
      "\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf\xe9\x95\xbf";  // 长 x 12
  const Case cases[] = {
      {"a Chinese name and avatar 5", "\xe5\xb0\x8f\xe6\x98\x8e", 5, std::nullopt, "\xe5\xb0\x8f\xe6\x98\x8e"},
      {"twelve characters, spaces trimmed", "  " + twelve + " ", 0, std::nullopt, twelve},
      {"an empty name", "", 5, TipsType::NameEmpty, ""},
      {"only spaces", "   ", 5, TipsType::NameEmpty, ""},
      {"thirteen characters", twelve + "x", 5, TipsType::NameTooLong, ""},
  };
  bool first = true;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    if (!first) Restart();
    first = false;
    SaveDataCom& save = Player(0);
    save.PlayerName = "Tarn";
    save.HeadIcon = 2;
    LaunchOnTheBoard();
    ChangeNamePanel* panel = OpenNames();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->InputName->Text(), "Tarn") << "the field starts with the current name";
    TypeName(*panel, each.typed);
    if (each.avatar) Tap(Avatar(*panel, each.avatar)->Path());
    Tap(panel->btn_UploadName);
    Frames(1);

    const SaveDataCom& now = SaveDataCom::Instance();
    const int avatar = each.refused || !each.avatar ? 2 : each.avatar;
    if (each.refused) {
      EXPECT_TRUE(TipDrawn(*each.refused));
      EXPECT_TRUE(panel->GetNode()->ActiveSelf()) << "the panel stays for another try";
      EXPECT_EQ(now.PlayerName, "Tarn");
    } else {
      EXPECT_FALSE(panel->GetNode()->ActiveSelf());
      EXPECT_EQ(now.PlayerName, each.kept);
    }
    EXPECT_EQ(now.HeadIcon, avatar);
    EXPECT_EQ(Screen().HeadIcon->sprite, ResourceMananger::Instance()->GetHeadIcon(avatar));
    Quit();
    EXPECT_EQ(SavedOnDisk().PlayerName, each.refused ? "Tarn" : each.kept);
    EXPECT_EQ(SavedOnDisk().HeadIcon, avatar);
    if (!each.refused && each.avatar) {
      Restart();
      Launch();  // from the save this run left
      OpenGarden();
      EXPECT_EQ(Screen().HeadIcon->sprite, ResourceMananger::Instance()->GetHeadIcon(avatar)) << "after a restart";
      Quit();
    }
  }
}

}  // namespace
}  // namespace game
