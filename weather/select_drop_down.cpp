/*
 * Connects a picture drop-down with the items in its list. In Awake each item looks for its
 * SelectDropDown among its parents; a press then passes index and sprite to PointItem, the one
 * place where picture, list and OnSelectItem are brought up to date together.
 */
#include "weather/select_drop_down.h"

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "weather/weather_screen_texts.h"

namespace game {

void SelectDropDown::Awake() {
  _image = GetComponent<platform::Image>();
  _button = GetComponent<platform::Button>();
  _scroll = GetNode()->GetComponentInChildren<platform::ScrollView>(true);
  // The list starts closed; the reference taken above still reaches it while it is hidden, so the
  // button can open it.
  if (platform::ScrollView* scroll = _scroll.Get()) scroll->GetNode()->SetActive(false);
  if (platform::Button* button = _button.Get()) {
    button->onClick.AddListener([this] {
      if (platform::ScrollView* scroll = _scroll.Get()) scroll->GetNode()->SetActive(!scroll->GetNode()->ActiveSelf());
    });
  }
}

void SelectDropDown::PointItem(int index, platform::PictureRef sprite) {
  if (platform::Image* image = _image.Get()) image->sprite = std::move(sprite);
  if (platform::ScrollView* scroll = _scroll.Get()) scroll->GetNode()->SetActive(false);
  // Called last, so the handler finds the new picture set and the list closed; an unset handler is
  // skipped.
  if (OnSelectItem) OnSelectItem(index);
}

void SelectDropDownItem::Awake() {
  _button = GetComponent<platform::Button>();
  _image = GetComponent<platform::Image>();
  if (platform::Node* parent = GetNode()->Parent()) _dropDown = parent->GetComponentInParent<SelectDropDown>();
  if (platform::Button* button = _button.Get()) {
    button->onClick.AddListener([this] {
      // The name is read at the press, so it may still be given or changed after Awake.
      const std::optional<int> index = ReadWhole(GetNode()->name);
      if (!index)
        throw platform::ProgrammingError("drop-down item \"" + GetNode()->Path() + "\" is not named by its index");
      if (SelectDropDown* dropDown = _dropDown.Get()) {
        const platform::Image* image = _image.Get();
        dropDown->PointItem(*index, image ? image->sprite : nullptr);
      }
    });
  }
}

}  // namespace game
