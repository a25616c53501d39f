// The picture drop-down: its button opens and closes the list; an item shows
// its picture on the drop-down, closes the list and reports its index.

#include <gtest/gtest.h>

#include <vector>

#include "platform/res/picture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "scene/weather_scene_fixture.h"
#include "weather/select_drop_down.h"

namespace game::scene {
namespace {

using platform::Node;

class SelectDropDownTest : public WeatherSceneTest {};

// The picture loaded for each item has its own path, "Icon/0" to "Icon/2", so the sprite check at
// the end can tell which item was copied.
TEST_F(SelectDropDownTest, OpensClosesAndPicksAnItem) {
  auto top = std::make_unique<Node>("DropDown");
  top->AddComponent<platform::Image>();
  top->AddComponent<platform::Button>();
  auto list = std::make_unique<Node>("List");
  list->AddComponent<platform::ScrollView>();
  for (int i = 0; i < 3; ++i) {
    auto item = std::make_unique<Node>(std::to_string(i));
    item->AddComponent<platform::Image>()->sprite = platform::LoadPicture("Icon/" + std::to_string(i));
    item->AddComponent<platform::Button>();
    item->AddComponent<SelectDropDownItem>();
    list->AddChild(std::move(item));
  }
  top->AddChild(std::move(list));
  // This raw pointer outlives the move of top below, since moving a unique_ptr hands over the node
  // without relocating it.
  SelectDropDown* dropDown = top->AddComponent<SelectDropDown>();
  std::vector<int> picked;
  dropDown->OnSelectItem = [&](int index) { picked.push_back(index); };
  runtime_->Scenes().AttachRoot(std::move(top), runtime_->Scenes().ActiveScene());
  driver_->Frames(1);

  Node* listNode = driver_->Find("DropDown/List");
  // The list was never hidden by the test, so finding it inactive after one frame shows that the
  // drop-down starts closed.
  EXPECT_FALSE(listNode->ActiveSelf());
  driver_->Click("DropDown");
  EXPECT_TRUE(listNode->ActiveSelf());
  driver_->Click("DropDown/List/2");
  EXPECT_FALSE(listNode->ActiveSelf());
  // Comparing the whole vector also fails if one click reports twice; the braces make one element
  // of value 2, not two zeros.
  EXPECT_EQ(picked, std::vector<int>{2});
  EXPECT_EQ(dropDown->GetComponent<platform::Image>()->sprite->path, "Icon/2");
  // The pick left the list closed, so the first click opens it and the second must close it
  // without a pick.
  driver_->Click("DropDown");
  driver_->Click("DropDown");
  EXPECT_FALSE(listNode->ActiveSelf());
}

}  // namespace
}  // namespace game::scene
