#pragma once
// A small drop-down of pictures: its button opens and closes the scroll view
// below it; pressing an item shows the item's picture on the drop-down,
// closes the list and reports the item's index (its object's name).

#include <functional>

#include "platform/res/picture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"

namespace game {

class SelectDropDown : public platform::Component {
 public:
  std::function<void(int index)> OnSelectItem;

  void Awake() override;
  void PointItem(int index, platform::PictureRef sprite);

 private:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::Button> _button;
  platform::Ref<platform::ScrollView> _scroll;
};

class SelectDropDownItem : public platform::Component {
 public:
  void Awake() override;

 private:
  platform::Ref<platform::Button> _button;
  platform::Ref<platform::Image> _image;
  platform::Ref<SelectDropDown> _dropDown;
};

}  // namespace game
