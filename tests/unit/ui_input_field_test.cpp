/*
 * Drives one InputField the way a user would, with taps, typed text and key presses sent through
 * the EventSystem, and checks its text, caret, focus and placeholder. The fixture's listeners
 * append to two lists, one for value changes and one for ended edits, so a test can compare the
 * exact sequence of reports and notice a missing or surplus one. Typing reaches the field only
 * after a tap has given it the focus, which is why the tests tap before they type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/utf8_text.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

using Key = InputSink::Key;
using Texts = std::vector<std::string>;

// The two boxes are 80 high and their positions 440 apart, so a tap on one cannot land on the
// other.
constexpr Vec2 kField{360, 640};
constexpr Vec2 kElsewhere{360, 200};

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node* node = testing::MakeBox("InputName", nullptr, kField, {400, 80});
    Node* text_node = Node::Create("Text", node);
    text = text_node->AddComponent<testing::FakeText>();
    placeholder = Node::Create("Placeholder", node);
    field = node->AddComponent<InputField>();
    field->textComponent = text_node;
    field->placeholder = placeholder;
    // Small enough for short strings to reach the limit; a test that needs another limit
    // overwrites it.
    field->characterLimit = 6;
    field->onValueChanged.AddListener([this](const std::string& value) { changes.push_back(value); });
    field->onEndEdit.AddListener([this](const std::string& value) { ended.push_back(value); });
    testing::MakeBox("Elsewhere", nullptr, kElsewhere, {400, 80});
  }
  void Tap(Vec2 at) {
    events.PointerDown(1, at);
    events.PointerUp(1, at);
  }

  // Declared before events because members are initialised in this order, so the runtime exists
  // when Current() is called.
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  InputField* field = nullptr;
  testing::FakeText* text = nullptr;
  Node* placeholder = nullptr;
  Texts changes;
  Texts ended;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAClickGives) {
  events.TextInput("abc");
  EXPECT_EQ(field->Text(), "");
  Tap(kField);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(events.WantsTextInput());
  events.TextInput("abc");
  EXPECT_EQ(field->Text(), "abc");
  EXPECT_EQ(text->text, "abc");
  EXPECT_FALSE(placeholder->ActiveSelf());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
  Tap(kField);
  events.TextInput("玩家");
  events.TextInput("小明abc");  // only two of the five still fit
  // The two names take four of the six places, which leaves room for "ab"; the c is dropped
  // instead of the whole input being refused.
  EXPECT_EQ(field->Text(), "玩家小明ab");
  EXPECT_EQ(utf8::CodePointCount(field->Text()), 6u);
  events.TextInput("x");
  EXPECT_EQ(field->Text(), "玩家小明ab");
  // The refused "x" left the text as it was, so it adds no third report.
  EXPECT_EQ(changes, (Texts{"玩家", "玩家小明ab"}));
}

TEST_F(InputFieldTest, BackspaceAndDeleteRemoveWholeCharacters) {
  Tap(kField);
  events.TextInput("名字😀");
  events.KeyDown(Key::Backspace);
  EXPECT_EQ(field->Text(), "名字");
  // Left puts the caret between the two characters, so the next Backspace takes the first one and
  // leaves the caret at 0.
  events.KeyDown(Key::Left);
  events.KeyDown(Key::Backspace);
  EXPECT_EQ(field->Text(), "字");
  EXPECT_EQ(field->CaretPosition(), 0u);
  // Backspace at the start has nothing to remove; the Delete after it takes the character behind
  // the caret.
  events.KeyDown(Key::Backspace);
  events.KeyDown(Key::Delete);
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(placeholder->ActiveSelf()) << "the placeholder is back once the text is empty";
  events.KeyDown(Key::Delete);
  EXPECT_EQ(changes, (Texts{"名字😀", "名字", "字", ""}));
}

TEST_F(InputFieldTest, TypingGoesInAtTheCaret) {
  Tap(kField);
  events.TextInput("ac");
  events.KeyDown(Key::Left);
  events.TextInput("b");
  events.KeyDown(Key::Home);
  events.TextInput("[");
  events.KeyDown(Key::End);
  events.TextInput("]");
  EXPECT_EQ(field->Text(), "[abc]");
}

TEST_F(InputFieldTest, EnterOrAPressElsewhereEndsTheEdit) {
  Tap(kField);
  events.TextInput("Tom");
  events.KeyDown(Key::Enter);
  EXPECT_FALSE(field->IsFocused());
  // Without the focus this "my" is lost; the same input after the second tap lands behind "Tom"
  // and gives "Tommy".
  events.TextInput("my");
  Tap(kField);
  events.TextInput("my");
  Tap(kElsewhere);
  EXPECT_FALSE(events.WantsTextInput());
  EXPECT_EQ(ended, (Texts{"Tom", "Tommy"}));
}

TEST_F(InputFieldTest, EscapePutsBackTheTextTheEditBeganWith) {
  field->SetText("Player742");
  EXPECT_EQ(field->Text(), "Player") << "a text set by code is cut to the limit too";
  Tap(kField);
  // The field is already full, so the "!" does not go in and the two Backspaces cut into "Player"
  // itself.
  events.TextInput("!");
  events.KeyDown(Key::Backspace);
  events.KeyDown(Key::Backspace);
  events.KeyDown(Key::Escape);
  EXPECT_EQ(field->Text(), "Player");
  // Escape also ends the edit, and the listener receives the restored text, not the shortened one.
  EXPECT_EQ(ended, (Texts{"Player"}));
}

TEST_F(InputFieldTest, MalformedAndControlBytesAreDropped) {
  field->characterLimit = 0;
  Tap(kField);
  // The lone \xc3 is dropped but the "(" after it survives, and the three bytes of an encoded
  // surrogate go as well. The final "c" is a separate literal because \x80c would be read as one
  // hex escape.
  events.TextInput(std::string("a\xff\xc3(b\n\t") + "é\xed\xa0\x80" + "c");
  EXPECT_EQ(field->Text(), "a(béc");
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field->SetInteractable(false);
  Tap(kField);
  events.TextInput("x");
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->Text(), "");
}

TEST_F(InputFieldTest, HidingTheFieldEndsTheEditQuietly) {
  Tap(kField);
  field->GetNode()->SetActive(false);
  EXPECT_EQ(events.Selected(), nullptr);
  // Hiding clears the selection but, unlike Enter, Escape or a press elsewhere, does not call
  // onEndEdit.
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace platform
