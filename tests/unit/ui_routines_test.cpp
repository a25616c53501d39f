// The small interface pieces: nested scrolling, language labels and the
// screen scaler, the slider fill, click receivers, the renaming wait, and the
// animated Help routines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_triggle_list.h"
#include "core/help.h"
#include "core/language_texts.h"
#include "core/set_text_value.h"
#include "core/slider_blood.h"
#include "core/sub_scroll.h"
#include "core/wait_some_time_change_self_name.h"
#include "platform/runtime/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"
#include "support/ui_test_nodes.h"

namespace game {
namespace {

using platform::Node;
using platform::Vec2;

constexpr Vec2 kCenter{360, 640};

class UiRoutinesTest : public platform::RuntimeFixture {
 protected:
  // The screen size is static and outlives a test, so it is put back here, where a failed
  // assertion cannot skip it.
  ~UiRoutinesTest() override { platform::Screen::SetSize({platform::kReferenceWidth, platform::kReferenceHeight}); }
  static platform::Text* MakeText(const std::string& name, Node* parent) {
    return Node::Create(name, parent)->AddComponent<platform::Text>();
  }
};

// ---- SubScroll ----

TEST_F(UiRoutinesTest, AVerticalListInAPagerHandsSidewaysDragsToThePager) {
  platform::EventSystem& events = platform::EventSystem::Current();
  Node* pager_node = platform::testing::MakeBox("Pager", nullptr, kCenter, {400, 400});
  Node* page = Node::Create("Page", pager_node);
  // The page is 1200 wide in a view of 400, which leaves the pager 800 to scroll sideways; the
  // rows give the list the same amount upright.
  page->rect.sizeDelta = {1200, 400};
  auto* pager = pager_node->AddComponent<platform::ScrollView>();
  pager->content = page;
  pager->vertical = false;
  pager->inertia = false;
  Node* list_node = platform::testing::MakeBox("List", page, {0, 0}, {400, 400});
  Node* rows = Node::Create("Rows", list_node);
  rows->rect.anchorMin = rows->rect.anchorMax = rows->rect.pivot = {0.5f, 1};
  rows->rect.sizeDelta = {400, 1200};
  auto* list = list_node->AddComponent<SubScroll>();
  list->content = rows;
  list->horizontal = false;
  list->inertia = false;
  Step();

  // Runs a frame after the press, after each of the five moves and after the release. Five steps
  // of 30 travel 150, yet the checks ask only for more than 100, since part of the way is used up
  // before the drag begins.
  auto drag = [&](Vec2 step) {
    Vec2 at = kCenter;
    events.PointerDown(1, at);
    Step();
    for (int i = 0; i < 5; ++i) {
      at = at + step;
      events.PointerMove(1, at);
      Step();
    }
    events.PointerUp(1, at);
    Step();
  };
  const float pager_x = pager->ContentPosition().x;
  const float list_y = list->ContentPosition().y;
  // Sideways outweighs upright by 30 to 5 and the list does not scroll horizontally, so it passes
  // this drag on.
  drag({-30, 5});
  EXPECT_LT(pager->ContentPosition().x, pager_x - 100) << "a mostly sideways drag moves the pager";
  EXPECT_FLOAT_EQ(list->ContentPosition().y, list_y);
  EXPECT_FALSE(list->routeToParent) << "cleared when the drag ends";

  // Read again because the first drag moved the pager; the second must leave it exactly here.
  const float pager_after = pager->ContentPosition().x;
  drag({5, 30});
  EXPECT_GT(list->ContentPosition().y, list_y + 100) << "a mostly upright drag scrolls the list";
  EXPECT_FLOAT_EQ(pager->ContentPosition().x, pager_after);
}

// ---- SetTextValue and the screen scaler ----

TEST_F(UiRoutinesTest, TheScalerMatchesTheWidthOnNarrowScreensAndTheHeightOtherwise) {
  // The ratio is width over height. Below 0.6 the result is 0, matching the width; 0.6 itself
  // already counts as wide and gives 1.
  EXPECT_EQ(ScreenMatchFor({720, 1280}), 0) << "ratio 0.5625";
  EXPECT_EQ(ScreenMatchFor({1080, 1620}), 1) << "ratio 0.667";
  EXPECT_EQ(ScreenMatchFor({600, 1000}), 1) << "exactly 0.6";

  platform::Screen::SetSize({1080, 1620});
  // Both components are added while the canvas is detached, with the screen size already set; the
  // match is 1 straight after Attach, without a frame in between.
  auto canvas = Detached("Canvas");
  auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
  canvas->AddComponent<SetTextValue>();
  Attach(std::move(canvas));
  EXPECT_EQ(scaler->matchWidthOrHeight, 1);
  // Matching the height gives 1620 / 1280 = 1.265625, matching the width 1080 / 720 = 1.5. At 1440
  // x 2560 both quotients are 2, so the match makes no difference.
  EXPECT_FLOAT_EQ(scaler->ScaleFactor({1080, 1620}), 1620.0f / 1280.0f);
  scaler->matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(scaler->ScaleFactor({1080, 1620}), 1.5f);
  EXPECT_FLOAT_EQ(scaler->ScaleFactor({1440, 2560}), 2.0f) << "the reference shape: any match";
}

TEST_F(UiRoutinesTest, LabelsGetTheirLanguageTextsAndNoTextStaysItalic) {
  // This lookup returns an unknown key unchanged, which is where the text "CheckNetwork" comes
  // from.
  LanguageTexts::Install([](const std::string& key) { return key == "NoAd" ? "暂无广告" : key; });
  Node* panel = Node::Create("Panel");
  platform::Text* title = MakeText("Title", panel);
  title->font_style = platform::FontStyle::BoldAndItalic;
  Node* hidden = Node::Create("Hidden", panel);
  hidden->SetActive(false);
  platform::Text* tip = MakeText("Tip", hidden);
  tip->font_style = platform::FontStyle::Italic;
  auto* values = panel->AddComponent<SetTextValue>();
  // The tip sits under an inactive node and must still be found and filled. The Ghost entry has no
  // label at all, and the frame has to get past it.
  values->TextK_V = {{"NoAd", tip}, {"CheckNetwork", title}, {"Ghost", nullptr}};
  Step();
  EXPECT_EQ(tip->text, "暂无广告") << "hidden labels are filled too";
  EXPECT_EQ(title->text, "CheckNetwork") << "a key without an entry reads as written";
  // Only the italic part is taken away: bold italic becomes bold, plain italic becomes normal.
  EXPECT_EQ(title->font_style, platform::FontStyle::Bold);
  EXPECT_EQ(tip->font_style, platform::FontStyle::Normal);
}

// ---- SliderBlood ----

TEST_F(UiRoutinesTest, TheSliderFillShowsTheLeftPartOfItsPicture) {
  Node* bar = platform::testing::MakeBox("Blood", nullptr, kCenter, {400, 40});
  Node* area = Node::Create("Fill Area", bar);
  // The area stretches over the whole bar with no margin, so it has the bar's size.
  area->rect.anchorMin = {0, 0};
  area->rect.anchorMax = {1, 1};
  area->rect.sizeDelta = {0, 0};
  Node* fill = Node::Create("Fill", area);
  fill->rect.sizeDelta = {0, 0};
  auto* slider = bar->AddComponent<platform::Slider>();
  slider->fillRect = fill;
  slider->SetValue(0.25f);
  auto* blood = fill->AddComponent<SliderBlood>();
  Step();
  // Nothing here assigns this reference; the component has to find the slider two levels above its
  // own node.
  EXPECT_EQ(blood->Slider.Get(), slider);
  EXPECT_EQ(blood->texture_window, (platform::TextureWindow{0, 0, 0.25f, 1}));
  slider->SetValue(0.75f);
  // A frame is needed for the window to follow the new value; its width then equals the slider's
  // value, 0.75 of the picture from the left edge.
  Step();
  EXPECT_EQ(blood->texture_window, (platform::TextureWindow{0, 0, 0.75f, 1}));
}

// ---- EventTriggleList and WaitSomeTimeChangeSelfName ----

TEST_F(UiRoutinesTest, AClickReceiverIsAddedOnceAndReportsTheClickedObject) {
  Node* item = platform::testing::MakeBox("Item", nullptr, kCenter, {100, 100});
  // The first Get adds the component and the second returns the same one, so a repeated call
  // cannot lead to two reports per click.
  EventTriggleList* receiver = EventTriggleList::Get(item);
  EXPECT_EQ(EventTriggleList::Get(item), receiver);
  std::vector<Node*> clicked;
  receiver->OnClick = [&](Node* go) { clicked.push_back(go); };
  Step();
  platform::EventSystem& events = platform::EventSystem::Current();
  events.PointerDown(1, kCenter);
  events.PointerUp(1, kCenter);
  EXPECT_EQ(clicked, std::vector<Node*>{item});
}

TEST_F(UiRoutinesTest, AfterItsTimeAnObjectIsRenamedZeroAndHidden) {
  Node* cell = Node::Create("Cell");
  cell->AddComponent<WaitSomeTimeChangeSelfName>()->time = 0.5f;
  // Four frames reach 0.4 s and two more 0.6 s, so neither check falls on the 0.5 s limit, where
  // rounding of the summed frame times could decide.
  Step(4, 0.1);
  EXPECT_EQ(cell->name, "Cell");
  Step(2, 0.1);
  EXPECT_EQ(cell->name, "0");
  EXPECT_FALSE(cell->ActiveSelf());
}

// ---- animated Help routines ----

TEST_F(UiRoutinesTest, CountingTextsEndOnTheirTotals) {
  platform::Text* bonus = MakeText("Bonus", nullptr);
  platform::Text* total = MakeText("Total", nullptr);
  // The short form keeps 500 as a fixed prefix and counts up the second number behind it.
  Help::TextRollShow(bonus->GetNode(), 500, 40);
  // Given the two extra arguments, the text stays empty at 0.3 s and ends as "120" alone, without
  // the 999.
  Help::TextRollShow(total->GetNode(), 999, 120, 1.0f, 0.5f);
  Step(3, 0.1);
  EXPECT_EQ(total->text, "") << "still in its delay";
  const std::string midway = bonus->text;
  // rfind with position 0 can only match at the very start, so a result of 0 means the text begins
  // with the prefix.
  EXPECT_EQ(midway.rfind("500 + ", 0), 0u) << midway;
  EXPECT_NE(midway, "500 + 40");
  // Brings the time to 2.3 s, enough for both texts to finish, the delayed one included.
  Step(20, 0.1);
  EXPECT_EQ(bonus->text, "500 + 40");
  EXPECT_EQ(total->text, "120");
}

TEST_F(UiRoutinesTest, ButtonStatesAndPulsesEndWhereTheyStarted) {
  Node* buy = Node::Create("btn_Buy");
  Node* gray = Node::Create("btn_BuyGray");
  // Exactly one of the pair is shown: the gray twin when the state is false, the real button when
  // it is true.
  Help::SetBtnState(false, buy, gray);
  EXPECT_FALSE(buy->ActiveSelf());
  EXPECT_TRUE(gray->ActiveSelf());
  Help::SetBtnState(true, buy, gray);
  EXPECT_TRUE(buy->ActiveSelf());
  EXPECT_FALSE(gray->ActiveSelf());

  // An odd scale set beforehand shows that the pulse finishes at 1 and does not return to whatever
  // scale it found.
  buy->rect.localScale = {3, 3};
  Help::ButtonShake(buy);
  Step(7, 1.0 / 60);
  EXPECT_GT(buy->rect.localScale.x, 1.05f) << "at the top of the pulse";
  Step(10, 1.0 / 60);
  EXPECT_FLOAT_EQ(buy->rect.localScale.x, 1);
}

TEST_F(UiRoutinesTest, ADelayedObjectPopsInAfterTwoSecondsUnlessItIsGone) {
  Node* gift = Node::Create("Gift");
  Node* gone = Node::Create("Gone");
  Help::DelayShowObj(gift);
  Help::DelayShowObj(gone);
  EXPECT_FALSE(gift->ActiveSelf());
  // Destroyed while its wait is still running, so the pending routine must notice that its object
  // is gone when the time is up.
  platform::Destroy(gone);
  // Stops at 1.9 s, and the next two frames reach 2.1 s, which keeps the checks clear of the exact
  // two second mark.
  Step(19, 0.1);
  EXPECT_FALSE(gift->ActiveSelf());
  Step(2, 0.1);
  EXPECT_TRUE(gift->ActiveSelf());
  EXPECT_LT(gift->rect.localScale.x, 0.5f) << "growing in from nothing";
  Step(20, 0.1);
  EXPECT_FLOAT_EQ(gift->rect.localScale.x, 1);
}

}  // namespace
}  // namespace game
