// Filling a list from its first child.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/help.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

using platform::Node;

// One recorded call of the initialiser. The defaulted equality lets a whole vector of calls be
// compared at once, so order, total, index and the new flag are checked together.
struct InitCall {
  std::string name;
  int total;
  int index;
  bool is_new;
  friend bool operator==(const InitCall&, const InitCall&) = default;
};

// One row of the table: how many children the list starts with, the count asked for, and the calls
// and visibility expected afterwards.
struct FillCase {
  const char* what;
  int children;
  int count;
  // When false, an empty callback is passed instead of the recorder.
  bool with_init;
  std::vector<InitCall> calls;
  std::vector<bool> active;  // every child afterwards, in order
};

class FillGridTest : public platform::RuntimeFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillGridTest, ShowsExactlyCountChildren) {
  const FillCase& c = GetParam();
  Node* list = Node::Create("List");
  for (int i = 0; i < c.children; ++i) {
    Node* item = Node::Create("Item" + std::to_string(i), list);
    // Rows are 100 apart, so only Item0 sits at y 0. That lets the last check tell a copy of Item0
    // from one placed like a later row.
    item->rect.anchoredPosition = {0, -100.0f * static_cast<float>(i)};
  }
  std::vector<InitCall> calls;
  Help::OnInitCompleted record = [&](Node* go, int total, int index, bool is_new, const std::any& data) {
    // The payload 7 must arrive unchanged with each call; any_cast throws if the stored type is
    // not int.
    EXPECT_EQ(std::any_cast<int>(data), 7);
    calls.push_back({go->name, total, index, is_new});
  };
  Help::FillGrid(list, c.count, c.with_init ? record : Help::OnInitCompleted{}, 7);

  EXPECT_EQ(calls, c.calls) << c.what;
  std::vector<bool> active;
  for (const auto& child : list->Children()) active.push_back(child->ActiveSelf());
  EXPECT_EQ(active, c.active) << c.what;
  // Copies are appended after the original children: with 2 children and count 4 this visits
  // indices 2 and 3. It visits nothing when no copy was made.
  for (size_t i = static_cast<size_t>(c.children); i < list->ChildCount(); ++i) {
    EXPECT_EQ(list->Child(i)->rect.anchoredPosition.y, 0) << "a copy keeps the template's place in the layout";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FillGridTest,
    ::testing::Values(
        FillCase{"5 children, count 3",
                 5,
                 3,
                 true,
                 {{"Item0", 3, 0, false}, {"Item1", 3, 1, false}, {"Item2", 3, 2, false}},
                 {true, true, true, false, false}},
        FillCase{"2 children, count 4",
                 2,
                 4,
                 true,
                 {{"Item0", 4, 0, false}, {"Item1", 4, 1, false}, {"Item0", 4, 2, true}, {"Item0", 4, 3, true}},
                 {true, true, true, true}},
        FillCase{"count 0", 3, 0, true, {}, {false, false, false}}, FillCase{"no children", 0, 3, true, {}, {}},
        FillCase{"no initialiser makes no copies", 2, 4, false, {}, {true, true}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// One hidden child and a count of 2 need one copy. The Label child proves the copy takes the
// template's subtree, and the parent check that it joins the list.
TEST_F(FillGridTest, AHiddenTemplateIsShownAgainAndCopiesAreItsCopies) {
  Node* list = Node::Create("List");
  Node* only = Node::Create("Row", list);
  only->SetActive(false);
  Node::Create("Label", only);
  std::vector<Node*> made;
  Help::FillGrid(list, 2, [&](Node* go, int, int, bool, const std::any&) { made.push_back(go); }, {});
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(only->ActiveSelf());
  EXPECT_EQ(made[1]->Parent(), list);
  EXPECT_NE(made[1]->Find("Label"), nullptr);
}

}  // namespace
}  // namespace game
