/*
 * Builds a dropdown by hand and works it with taps, checking the list it opens, the value and
 * caption it shows and the picks it reports. The template holds one sample item; opening the list
 * copies that item for each option and hides the template's original. Picks are collected through
 * the value listener, so the tests can tell a real change from one that must stay silent.
 * Components have to be registered before the first list is opened, because items are made by
 * copying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/res/component_registry.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_widgets_registration.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

using testing::FakeText;

constexpr Vec2 kCenter{360, 640};

class DropdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list's items are copies, so every component on them is registered.
    ComponentRegistry& registry = ComponentRegistry::Global();
    RegisterUiWidgetComponents(registry);
    registry.Register<Graphic>("Graphic");
    registry.Register<FakeText>("FakeText").Field("text", &FakeText::text);

    Node* node = testing::MakeBox("CityDropdown", nullptr, kCenter, {300, 60});
    Node* caption = Node::Create("Label", node);
    // The label is no raycast target, so a tap on it goes to the dropdown box.
    caption->AddComponent<FakeText>()->raycast_target = false;
    Node* list = testing::MakeBox("Template", node, {0, -200}, {300, 300});
    Node* content = Node::Create("Content", list);
    // The container hangs from the top edge of the list and stretches to its width, so it grows
    // downwards as items are added. Its height of 60 fits one item of 50 and leaves 10 over.
    content->rect.anchorMin = {0, 1};
    content->rect.anchorMax = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.sizeDelta = {0, 60};
    Node* item = testing::MakeBox("Item", content, {0, 0}, {300, 50});
    item->rect.anchoredPosition = {0, -30};
    Node* item_label = Node::Create("Item Label", item);
    item_label->AddComponent<FakeText>()->raycast_target = false;
    item->AddComponent<Toggle>();

    dropdown = node->AddComponent<Dropdown>();
    dropdown->listTemplate = list;
    dropdown->captionText = caption;
    dropdown->itemText = item_label;
    dropdown->options = {"北京", "上海", "广州"};
    dropdown->onValueChanged.AddListener([this](int index) { picked.push_back(index); });
    // The options are assigned as a plain field, so the caption has to be refreshed by hand. This
    // reports no pick.
    dropdown->RefreshShownValue();
    runtime.RunFrame(1.0 / 60);
  }
  void Tap(Vec2 at) {
    events.PointerDown(1, at);
    events.PointerUp(1, at);
  }
  std::string Caption() const { return dropdown->captionText->GetComponent<FakeText>()->text; }
  std::string LabelOf(Node* item) const { return item->Find("Item Label")->GetComponent<FakeText>()->text; }

  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  Dropdown* dropdown = nullptr;
  std::vector<int> picked;
};

TEST_F(DropdownTest, AClickOpensTheListWithOneItemPerOption) {
  EXPECT_FALSE(dropdown->listTemplate->ActiveSelf());
  EXPECT_EQ(Caption(), "北京");
  Tap(kCenter);
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_TRUE(dropdown->listTemplate->ActiveInHierarchy());
  for (size_t i = 0; i < 3; ++i) {
    Node* item = dropdown->Item(i);
    ASSERT_NE(item, nullptr) << i;
    EXPECT_TRUE(item->ActiveInHierarchy());
    EXPECT_EQ(LabelOf(item), dropdown->options[i]);
    EXPECT_EQ(item->GetComponent<Toggle>()->IsOn(), i == 0);
    // Items lie 50 apart, one item height, so the third is 100 below the first.
    EXPECT_NEAR(item->WorldPosition().y, dropdown->Item(0)->WorldPosition().y - 50.0f * static_cast<float>(i), 1e-3);
  }
  EXPECT_EQ(dropdown->Item(3), nullptr);
  // The 60 of the template plus 50 for each of the two further items gives 160.
  EXPECT_NEAR(dropdown->Item(0)->Parent()->Size().y, 160, 1e-3) << "the container holds the three items";
}

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndClosesTheList) {
  Tap(kCenter);
  Tap(dropdown->Item(2)->WorldPosition());
  EXPECT_EQ(dropdown->Value(), 2);
  EXPECT_EQ(Caption(), "广州");
  EXPECT_EQ(picked, (std::vector<int>{2}));
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_FALSE(dropdown->listTemplate->ActiveSelf());

  // Opened again, the same items show the new choice.
  Tap(kCenter);
  EXPECT_TRUE(dropdown->Item(2)->GetComponent<Toggle>()->IsOn());
  EXPECT_FALSE(dropdown->Item(0)->GetComponent<Toggle>()->IsOn());
  EXPECT_EQ(dropdown->listTemplate->Find("Content")->ChildCount(), 4u) << "three copies and the hidden original";
  Tap(dropdown->Item(2)->WorldPosition());
  EXPECT_EQ(picked, (std::vector<int>{2})) << "picking the current option changes nothing";
  EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, TheValueStaysAmongTheOptions) {
  // Seven is past the end, so it becomes the last index, 2, and is reported. The -1 becomes 0 and
  // updates the caption, but the silent setter adds nothing to picked.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->Value(), 2);
  dropdown->SetValueWithoutNotify(-1);
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(Caption(), "北京");
  EXPECT_EQ(picked, (std::vector<int>{2}));
}

TEST_F(DropdownTest, FewerOptionsHideTheItemsLeftOver) {
  // The first tap opens the list and makes three items, the second closes it. The options then
  // shrink while the list is closed, and the next opening has to take the change in.
  Tap(kCenter);
  Tap(kCenter);
  dropdown->options = {"深圳"};
  Tap(kCenter);
  EXPECT_EQ(LabelOf(dropdown->Item(0)), "深圳");
  // Item answers only for current options, although the copy itself still exists as an inactive
  // child.
  EXPECT_EQ(dropdown->Item(1), nullptr);
  EXPECT_FALSE(dropdown->listTemplate->Find("Content/Item 1")->ActiveSelf());
}

}  // namespace
}  // namespace platform
