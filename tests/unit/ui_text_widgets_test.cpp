// Widgets built from a layout drive the real Text component through the text
// interface they share.

#include <gtest/gtest.h>

#include "app/game_registration.h"
#include "platform/res/component_registry.h"
#include "platform/res/template.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

TEST(UiTextWidgetsTest, AnInputFieldFromALayoutTypesIntoItsText) {
  Runtime runtime;
  app::RegisterGameComponents(ComponentRegistry::Global());
  const nlohmann::json layout = nlohmann::json::parse(R"({
    "name": "InputName",
    "rect": { "sizeDelta": [400, 80] },
    "components": [ { "type": "Image" },
                    { "type": "InputField", "fields": { "textComponent": "Text", "characterLimit": 4 } } ],
    "children": [ { "name": "Text", "components": [ { "type": "Text", "fields": { "text": "" } } ] } ]
  })");
  // AttachRoot takes the node as a unique_ptr, so the pointer is released and wrapped again to
  // keep field_node at hand for the rest of the test.
  Node* field_node = BuildDetached(layout, "input.json").release();
  SceneManager& scenes = runtime.Scenes();
  scenes.AttachRoot(std::unique_ptr<Node>(field_node), scenes.ActiveScene());
  runtime.RunFrame(1.0 / 60);

  EventSystem& events = EventSystem::Current();
  const Vec2 centre = field_node->WorldPosition();
  // TextInput names no target, so the tap on the field has to come first to select it.
  events.PointerDown(1, centre);
  events.PointerUp(1, centre);
  // Six characters go in and four stay. The limit counts characters, not bytes: each of these
  // takes three bytes in UTF-8, so four bytes would end inside the second one.
  events.TextInput("北京天气预报");
  EXPECT_EQ(field_node->Find("Text")->GetComponent<Text>()->text, "北京天气");
}

}  // namespace
}  // namespace platform
