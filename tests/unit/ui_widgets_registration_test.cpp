/*
 * Builds one panel from a JSON layout that uses the widget components, then reads the widgets back
 * to see that fields set by name arrived and took effect. Registration has to precede
 * BuildDetached, which finds the types by name; the tree is then attached to the active scene and
 * one frame is run before anything is checked. Copies of two of the children come last and show
 * what follows a node when it is instantiated.
 */
#include "platform/ui/ui_widgets_registration.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/res/component_registry.h"
#include "platform/res/template.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_listener.h"

namespace platform {
namespace {

TEST(UiWidgetsRegistrationTest, ALayoutSetsTheWidgetsFieldsByName) {
  RegisterUiWidgetComponents(ComponentRegistry::Global());
  Runtime runtime;
  const nlohmann::json layout = nlohmann::json::parse(R"({
    "name": "Panel",
    "components": [ { "type": "ToggleGroup", "fields": { "allowSwitchOff": true } } ],
    "children": [
      { "name": "Tog_20", "components": [ { "type": "Toggle",
          "fields": { "isOn": true, "group": ".", "graphic": "Tog_20/Graphic_20", "interactable": false } } ],
        "children": [ { "name": "Graphic_20" } ] },
      { "name": "slider_Process", "components": [ { "type": "Slider",
          "fields": { "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 4, "direction": 2,
                      "fillRect": "slider_Process/Fill" } } ],
        "children": [ { "name": "Fill" } ] },
      { "name": "List", "components": [ { "type": "ScrollView",
          "fields": { "content": "List/Content", "horizontal": false, "movementType": 2, "inertia": false,
                      "decelerationRate": 0.5, "elasticity": 0.2 } } ],
        "children": [ { "name": "Content" } ] },
      { "name": "InputName", "components": [ { "type": "InputField",
          "fields": { "characterLimit": 3, "text": "abcdef", "placeholder": "InputName/Placeholder" } } ],
        "children": [ { "name": "Placeholder" } ] },
      { "name": "Choice", "components": [ { "type": "Dropdown",
          "fields": { "options": ["a", "b"], "value": 1, "template": "Choice/Template" } } ],
        "children": [ { "name": "Template" } ] },
      { "name": "btn_Buy", "components": [ { "type": "Button", "fields": { "pressedColor": "#ff000080" } },
                                           { "type": "UIEventListener" } ] }
    ] })");
  std::unique_ptr<Node> built = BuildDetached(layout, "test layout");
  // Taken before the move below, which leaves built empty.
  Node* panel = built.get();
  runtime.Scenes().AttachRoot(std::move(built), runtime.Scenes().ActiveScene());
  runtime.RunFrame(1.0 / 60);

  Toggle* toggle = panel->Find("Tog_20")->GetComponent<Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  // The group path "." names the layout's root, and the other node paths in the layout start from
  // there too.
  EXPECT_EQ(toggle->Group(), panel->GetComponent<ToggleGroup>());
  EXPECT_TRUE(toggle->Group()->allowSwitchOff);
  EXPECT_FALSE(toggle->interactable);
  EXPECT_TRUE(panel->Find("Tog_20/Graphic_20")->ActiveSelf());

  Slider* slider = panel->Find("slider_Process")->GetComponent<Slider>();
  EXPECT_EQ(slider->Value(), 4);
  EXPECT_EQ(slider->direction, Slider::Direction::BottomToTop);
  // 4 on a range of 0 to 10 is 0.4, and since the slider runs from bottom to top it goes to the y
  // anchor while x spans the full width.
  EXPECT_EQ(panel->Find("slider_Process/Fill")->rect.anchorMax, (Vec2{1, 0.4f}));

  ScrollView* scroll = panel->Find("List")->GetComponent<ScrollView>();
  EXPECT_EQ(scroll->content.Get(), panel->Find("List/Content"));
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->movementType, ScrollView::MovementType::Clamped);
  // The layout gives List no RectMask, so the scroll view must have added it.
  EXPECT_NE(panel->Find("List")->GetComponent<RectMask>(), nullptr);

  InputField* input = panel->Find("InputName")->GetComponent<InputField>();
  // The character limit also cuts text that comes from the layout: six characters become three.
  EXPECT_EQ(input->Text(), "abc");
  // The field has text, so its placeholder is hidden.
  EXPECT_FALSE(panel->Find("InputName/Placeholder")->ActiveSelf());

  Dropdown* dropdown = panel->Find("Choice")->GetComponent<Dropdown>();
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_FALSE(panel->Find("Choice/Template")->ActiveSelf()) << "the list starts closed";

  Button* button = panel->Find("btn_Buy")->GetComponent<Button>();
  // The last pair of the colour string is alpha: 0x80 is 128 of 255.
  EXPECT_EQ(button->pressedColor, (Color{1, 0, 0, 128.0f / 255.0f}));

  // A copy of the list keeps one mask on its viewport.
  Node* copy = Instantiate(*panel->Find("List"));
  // The source already carries the mask its scroll view added, so adding one again on the copy
  // would give two.
  EXPECT_EQ(copy->GetComponents<RectMask>().size(), 1u);
  // The reference must follow the copy: left on the original's Content, it would make the copy
  // scroll the wrong list.
  EXPECT_EQ(copy->GetComponent<ScrollView>()->content.Get(), copy->Find("Content"));
  EXPECT_NE(Instantiate(*panel->Find("btn_Buy"))->GetComponent<UIEventListener>(), nullptr);
}

}  // namespace
}  // namespace platform
