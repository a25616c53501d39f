// Help::FillGrid: showing the first n children, hiding the rest, and copying
// the first child when there are too few.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/help.h"
#include "platform/runtime/node.h"
#include "support/runtime_fixture.h"

namespace game {
namespace {

using Call = std::tuple<std::string, int, int, bool>;  // name, count, index, isNew

class FillGridTest : public platform::RuntimeFixture {
 protected:
  platform::Node* ListWith(int children) {
    platform::Node* list = platform::Node::Create("List");
    for (int i = 0; i < children; ++i) platform::Node::Create("Item" + std::to_string(i), list);
    return list;
  }
  Help::OnInitCompleted Recorder() {
    return [this](platform::Node* go, int count, int index, bool isNew, const std::any& data) {
      calls.emplace_back(go->name, count, index, isNew);
      data_seen.push_back(std::any_cast<int>(data));
    };
  }
  std::vector<Call> calls;
  std::vector<int> data_seen;
};

TEST_F(FillGridTest, ShowsTheFirstChildrenAndHidesTheRest) {
  platform::Node* list = ListWith(5);
  Help::FillGrid(list, 3, Recorder(), 7);
  EXPECT_EQ(calls, (std::vector<Call>{{"Item0", 3, 0, false}, {"Item1", 3, 1, false}, {"Item2", 3, 2, false}}));
  EXPECT_EQ(data_seen, (std::vector<int>{7, 7, 7}));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list->Child(static_cast<size_t>(i))->ActiveSelf(), i < 3) << i;
}

TEST_F(FillGridTest, CopiesTheFirstChildWhenThereAreTooFew) {
  platform::Node* list = ListWith(2);
  list->Child(1)->SetActive(false);
  Help::FillGrid(list, 4, Recorder(), 0);
  EXPECT_EQ(calls, (std::vector<Call>{
                       {"Item0", 4, 0, false}, {"Item1", 4, 1, false}, {"Item0", 4, 2, true}, {"Item0", 4, 3, true}}));
  ASSERT_EQ(list->ChildCount(), 4u);
  for (const auto& child : list->Children()) EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(FillGridTest, ZeroHidesEverythingAndNoInitMakesNoCopies) {
  platform::Node* list = ListWith(2);
  Help::FillGrid(list, 0, Recorder(), 0);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(list->Child(0)->ActiveSelf());
  EXPECT_FALSE(list->Child(1)->ActiveSelf());
  Help::FillGrid(list, 5, nullptr, 0);
  EXPECT_EQ(list->ChildCount(), 2u);
  EXPECT_TRUE(list->Child(1)->ActiveSelf());
  Help::FillGrid(ListWith(0), 3, Recorder(), 0);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace game
