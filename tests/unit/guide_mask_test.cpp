// The guide overlays: the mask's drawn hole follows its target, and through
// the event system's hit test the hole lets touches reach what lies below
// while the rest of the overlay takes them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "panels/guide_mask.h"
#include "panels/guide_target.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/event_system.h"
#include "support/ui_test_nodes.h"

namespace game {
namespace {

using platform::Node;
using platform::Vec2;
using platform::testing::MakeBox;

constexpr Vec2 kMiddle{360, 640};

// A full-screen mask centred on the screen with a 100 x 100 hole target at
// `hole` (screen coordinates), over a button covering the screen.
struct Overlay {
  Node* button = nullptr;
  Node* layer = nullptr;  // the GuideTarget, when asked for
  GuideMask* mask = nullptr;
  Node* hole = nullptr;
};

Overlay Build(bool withLayer, Vec2 hole = {400, 700}) {
  Overlay built;
  built.button = MakeBox("Button", nullptr, kMiddle, {720, 1280});
  Node* parent = nullptr;
  if (withLayer) {
    built.layer = Node::Create("Layer");
    built.layer->SetLocalPosition(kMiddle);
    built.layer->rect.sizeDelta = {720, 1280};
    built.layer->AddComponent<GuideTarget>();
    parent = built.layer;
  }
  Node* maskNode = Node::Create("Mask", parent);
  maskNode->rect.sizeDelta = {400, 400};
  if (parent) {
    maskNode->rect.anchoredPosition = {40, 60};
  } else {
    maskNode->SetLocalPosition(kMiddle + Vec2{40, 60});
  }
  built.mask = maskNode->AddComponent<GuideMask>();
  built.hole = Node::Create("Hole", maskNode);
  built.hole->rect.sizeDelta = {100, 100};
  built.hole->rect.anchoredPosition = hole - (kMiddle + Vec2{40, 60});
  built.mask->TargetItem = built.hole;
  if (withLayer) built.layer->GetComponent<GuideTarget>()->Awake();
  return built;
}

std::string HitAt(Vec2 point) {
  Node* hit = platform::EventSystem::Current().Raycast(point);
  return hit ? hit->name : "(nothing)";
}

TEST(GuideMaskTouchTest, TheHoleAloneLetsTouchesThrough) {
  struct Case {
    const char* what;
    bool withLayer;
    std::function<void(Overlay&)> change;
    Vec2 point;
    std::string hit;
  };
  const Vec2 inHole{400, 700};
  const Vec2 inMaskOutsideHole{250, 600};
  const Vec2 outsideMask{100, 100};
  const auto none = [](Overlay&) {};
  const std::vector<Case> cases = {
      {"inside the hole", false, none, inHole, "Button"},
      {"on the dim part", false, none, inMaskOutsideHole, "Mask"},
      {"hole closed to touches", false, [](Overlay& o) { o.mask->IsRaycast = false; }, inHole, "Mask"},
      {"hidden target", false, [](Overlay& o) { o.hole->SetActive(false); }, inHole, "Mask"},
      {"no target", false, [](Overlay& o) { o.mask->TargetItem.Reset(); }, inHole, "Mask"},
      {"layer: inside the hole", true, none, inHole, "Button"},
      {"layer: on the mask's dim part", true, none, inMaskOutsideHole, "Mask"},
      {"layer: outside the mask", true, none, outsideMask, "Layer"},
      {"layer: no mask shown takes nothing", true, [](Overlay& o) { o.mask->GetNode()->SetActive(false); }, outsideMask,
       "Button"},
  };
  for (const Case& test : cases) {
    platform::Runtime runtime;
    Overlay overlay = Build(test.withLayer);
    test.change(overlay);
    EXPECT_EQ(HitAt(test.point), test.hit) << test.what;
  }
}

TEST(GuideTargetTest, CollectsHiddenMasksTooAndUsesTheFirstShown) {
  platform::Runtime runtime;
  Overlay overlay = Build(true);
  Node* second = Node::Create("Second", overlay.layer);
  second->rect.sizeDelta = {720, 1280};
  second->AddComponent<GuideMask>();
  second->SetActive(false);
  auto* layer = overlay.layer->GetComponent<GuideTarget>();
  layer->Awake();
  ASSERT_EQ(layer->exObj.size(), 2u);
  EXPECT_TRUE(layer->IsTouchValid({100, 100}));  // outside the first mask
  overlay.mask->GetNode()->SetActive(false);
  second->SetActive(true);
  // The second mask covers the screen and has no hole: it takes every touch.
  EXPECT_TRUE(layer->IsTouchValid({100, 100}));
  EXPECT_TRUE(layer->IsTouchValid({400, 700}));
}

TEST(GuideMaskDrawTest, TheHoleFollowsItsTarget) {
  platform::Runtime runtime;
  Overlay overlay = Build(false, kMiddle + Vec2{40, 60});  // hole at the mask's centre
  GuideMask& mask = *overlay.mask;
  runtime.RunFrame(0.1);
  EXPECT_EQ(mask.targetMin, (Vec2{-50, -50}));
  EXPECT_EQ(mask.targetMax, (Vec2{50, 50}));
  ASSERT_EQ(mask.vertices.size(), 8u);
  const std::vector<Vec2> expected = {{-200, 200}, {200, 200}, {-50, 50},    {50, 50},
                                      {-50, -50},  {50, -50},  {-200, -200}, {200, -200}};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(mask.vertices[i].position, expected[i]) << i;
  EXPECT_EQ(mask.triangles, (std::vector<int>{2, 1, 0, 2, 3, 1, 3, 7, 1, 3, 5, 7, 5, 6, 7, 5, 6, 4, 4, 6, 0, 4, 2, 0}));

  overlay.hole->rect.anchoredPosition = {100, 0};
  runtime.RunFrame(0.1);
  EXPECT_EQ(mask.vertices[2].position, (Vec2{50, 50}));
  EXPECT_EQ(mask.vertices[5].position, (Vec2{150, -50}));

  // A hidden target closes the hole: its corners collapse to the centre.
  overlay.hole->SetActive(false);
  runtime.RunFrame(0.1);
  EXPECT_EQ(mask.targetMin, (Vec2{0, 0}));
  EXPECT_EQ(mask.targetMax, (Vec2{0, 0}));
  EXPECT_EQ(mask.vertices[3].position, (Vec2{0, 0}));
}

TEST(GuideMaskDrawTest, AMaskWithoutAHoleCoversItsRectOnceItHasOne) {
  platform::Runtime runtime;
  // Made before its parent was laid out: nothing to cover yet.
  Node* parent = Node::Create("Screen");
  parent->rect.sizeDelta = {0, 0};
  Node* maskNode = Node::Create("Mask", parent);
  maskNode->rect.anchorMin = {0, 0};
  maskNode->rect.anchorMax = {1, 1};
  maskNode->rect.sizeDelta = {0, 0};
  GuideMask& mask = *maskNode->AddComponent<GuideMask>();
  ASSERT_EQ(mask.vertices.size(), 8u);
  EXPECT_EQ(mask.vertices[0].position, (Vec2{0, 0}));

  parent->rect.sizeDelta = {720, 1280};
  runtime.RunFrame(0.1);
  EXPECT_EQ(mask.vertices[0].position, (Vec2{-360, 640}));
  EXPECT_EQ(mask.vertices[7].position, (Vec2{360, -640}));
}

}  // namespace
}  // namespace game
