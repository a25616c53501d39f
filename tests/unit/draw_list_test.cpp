/*
 * Checks which draw commands a frame produces from a tree of nodes: their order, clip rectangles,
 * vertices and colours, and what is left out. The fixture joins a runtime to a headless renderer;
 * a test builds nodes with Place, runs a frame through Frame or DrawnNodes, and then looks up the
 * recorded commands by node name. A change to a node is seen through the next frame, and
 * DrawnNodes runs one itself. Positions are in layout units with y upward.
 */
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/headless_renderer.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/shape.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// A node of the given size whose pivot (at its bottom left) sits at `position`
// in its parent's rect, measured from the parent's bottom left.
Node* Place(const std::string& name, Node* parent, Vec2 position, Vec2 size) {
  Node* node = Node::Create(name, parent);
  // With both anchors on the parent's bottom left corner the rect does not stretch with the
  // parent, so sizeDelta is the size itself.
  node->rect.anchorMin = node->rect.anchorMax = {0, 0};
  node->rect.pivot = {0, 0};
  node->rect.anchoredPosition = position;
  node->rect.sizeDelta = size;
  return node;
}

class DrawListTest : public ::testing::Test {
 protected:
  DrawListTest() { AttachRenderer(runtime, renderer); }

  const DrawList& Frame() {
    runtime.RunFrame(1.0 / 60);
    return renderer.LastFrame();
  }
  std::vector<std::string> DrawnNodes() {
    std::vector<std::string> names;
    // A command without a node is listed as "?", so it makes a comparison fail instead of being
    // passed over.
    for (const DrawCommand& command : Frame().Commands()) names.push_back(command.node ? command.node->name : "?");
    return names;
  }
  // Finds the first command of that name, so a node with several graphics gives its earliest one.
  // A miss is recorded as a failure and the first command of the list is returned to let the test
  // go on, which needs a list that is not empty.
  const DrawCommand& CommandOf(const DrawList& list, const std::string& name) {
    for (const DrawCommand& command : list.Commands()) {
      if (command.node && command.node->name == name) return command;
    }
    ADD_FAILURE() << "nothing drawn for " << name;
    return list.Commands().front();
  }

  Runtime runtime;
  HeadlessRenderer renderer;
};

TEST_F(DrawListTest, ParentsDrawBeforeChildrenAndSiblingsInOrder) {
  Node* a = Place("A", nullptr, {0, 0}, {100, 100});
  a->AddComponent<Image>();
  Node* b = Place("B", a, {0, 0}, {10, 10});
  b->AddComponent<Text>()->text = "b";
  Node* c = Place("C", a, {0, 0}, {10, 10});
  c->AddComponent<Image>();
  Place("D", c, {0, 0}, {10, 10})
      ->AddComponent<Shape>()
      ->SetMesh({{{0, 0}, {}}, {{1, 0}, {}}, {{0, 1}, {}}}, {0, 1, 2});
  Node* survivor = Place("Survivor", nullptr, {0, 0}, {10, 10});
  survivor->AddComponent<Image>();
  // Survivor is made before E, yet the expected order puts it last: the marked root draws after
  // the ordinary ones.
  runtime.Scenes().MarkSurvivor(survivor);
  Place("E", nullptr, {0, 0}, {10, 10})->AddComponent<Image>();
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"A", "B", "C", "D", "E", "Survivor"}));

  // Moving C takes its child D along, so both now come before B.
  c->SetAsFirstSibling();
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"A", "C", "D", "B", "E", "Survivor"}));
}

TEST_F(DrawListTest, InactiveNodesDisabledGraphicsAndBareGraphicsDrawNothing) {
  Node* root = Place("Root", nullptr, {0, 0}, {100, 100});
  Node* hidden = Place("Hidden", root, {0, 0}, {10, 10});
  hidden->AddComponent<Image>();
  Place("UnderHidden", hidden, {0, 0}, {10, 10})->AddComponent<Image>();
  Node* disabled = Place("Disabled", root, {0, 0}, {10, 10});
  Image* disabled_image = disabled->AddComponent<Image>();
  Place("UnderDisabled", disabled, {0, 0}, {10, 10})->AddComponent<Image>();
  // A plain Graphic yields no command even while its node is active and it is enabled.
  Place("TouchOnly", root, {0, 0}, {10, 10})->AddComponent<Graphic>();
  Node* invisible = Place("Invisible", root, {0, 0}, {10, 10});
  invisible->AddComponent<Image>()->color.a = 0;
  invisible->AddComponent<Text>();  // no text

  // Deactivating a node silences its whole subtree, while disabling a component silences that
  // component alone, so UnderDisabled is still drawn.
  hidden->SetActive(false);
  disabled_image->SetEnabled(false);
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"UnderDisabled"}));

  hidden->SetActive(true);
  disabled_image->SetEnabled(true);
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Hidden", "UnderHidden", "Disabled", "UnderDisabled"}));

  // Active but not on show: nothing of it is drawn.
  hidden->SetShown(false);
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Disabled", "UnderDisabled"}));
}

TEST_F(DrawListTest, RectMasksClipTheirDescendantsToTheIntersection) {
  // View spans x 100..300, y 200..400. Content starts at (150, 150) and spans x 150..450, y
  // 150..250, so it sticks out below and to the right.
  Node* view = Place("View", nullptr, {100, 200}, {200, 200});
  view->AddComponent<Image>();
  view->AddComponent<RectMask>();
  Node* content = Place("Content", view, {50, -50}, {300, 100});
  content->AddComponent<Image>();
  Node* inner = Place("Inner", content, {0, 0}, {100, 100});
  inner->AddComponent<RectMask>();
  // The clip of this item is where View and Inner overlap: x 150..250 lies inside both, and y runs
  // from the larger bottom, 200, to the smaller top, 250.
  Place("InnerItem", inner, {0, 0}, {10, 10})->AddComponent<Image>();
  // Away starts at x 100 + 50 + 400 = 550, past the view's right edge at 300, so the clip left for
  // its item is empty.
  Node* away = Place("Away", content, {400, 0}, {50, 50});
  away->AddComponent<RectMask>();
  Place("AwayItem", away, {0, 0}, {10, 10})->AddComponent<Image>();
  Place("After", nullptr, {0, 0}, {10, 10})->AddComponent<Image>();

  const DrawList& list = Frame();
  const ClipRect view_rect{{100, 200}, {300, 400}};
  // A mask clips what lies below its node in the tree, not the image on the same node.
  EXPECT_FALSE(CommandOf(list, "View").clip.has_value());
  EXPECT_EQ(CommandOf(list, "Content").clip, view_rect);
  // Inner spans x 150..250, y 150..250 in the layout.
  EXPECT_EQ(CommandOf(list, "InnerItem").clip, (ClipRect{{150, 200}, {250, 250}}));
  EXPECT_FALSE(CommandOf(list, "After").clip.has_value());
  // "Away" lies wholly outside the view: its subtree is not drawn at all.
  for (const DrawCommand& command : list.Commands()) EXPECT_NE(command.node->name, "AwayItem");

  view->GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_FALSE(CommandOf(Frame(), "Content").clip.has_value());
}

TEST_F(DrawListTest, QuadsFollowPivotScaleAndRotationOfTheWholeChain) {
  Node* parent = Place("Parent", nullptr, {360, 640}, {200, 200});
  parent->rect.localScale = {2, 2};
  parent->rect.localRotation = 90;
  Node* child = Place("Child", parent, {10, 0}, {40, 20});
  child->rect.pivot = {0.5f, 0.5f};
  child->AddComponent<Image>()->color = {1, 0.5f, 0, 0.25f};

  const DrawList& list = Frame();
  const DrawCommand& command = CommandOf(list, "Child");
  ASSERT_EQ(command.vertex_count, 4u);
  // In the parent the child's pivot is at (10, 0) from the parent's bottom
  // left, its rect (-20 … 20) x (-10 … 10) around it; the parent turns it a
  // quarter to the left and doubles it.
  const std::vector<Vec2> expected = {{380, 620}, {380, 700}, {340, 700}, {340, 620}};
  // The child's pivot lands at (360, 660): (10, 0) doubled is (20, 0), and a quarter turn left
  // makes it (0, 20). The corner (-20, -10) doubles to (-40, -20) and turns to (20, -40), giving
  // (380, 620). The order is bottom left, bottom right, top right, top left in the child's own
  // rect.
  const auto vertices = list.VerticesOf(command);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(vertices[i].position.x, expected[i].x, 1e-3) << i;
    EXPECT_NEAR(vertices[i].position.y, expected[i].y, 1e-3) << i;
    EXPECT_EQ(vertices[i].color, (Color{1, 0.5f, 0, 0.25f}));
  }
}

TEST_F(DrawListTest, ShapesKeepVertexColoursTintedAndRejectBadIndexes) {
  Node* node = Place("Curve", nullptr, {100, 100}, {50, 50});
  Shape* shape = node->AddComponent<Shape>();
  shape->color = {1, 1, 1, 0.5f};
  shape->SetMesh({{{0, 0}, {1, 0, 0, 1}}, {{10, 0}, {0, 1, 0, 1}}, {{0, 10}, {0, 0, 1, 1}}}, {0, 1, 2});
  const DrawList& list = Frame();
  const DrawCommand& command = CommandOf(list, "Curve");
  EXPECT_FALSE(command.picture);
  const auto vertices = list.VerticesOf(command);
  ASSERT_EQ(vertices.size(), 3u);
  EXPECT_EQ(vertices[1].position, (Vec2{110, 100}));
  // The vertex colour is multiplied by the shape's: (0, 1, 0, 1) by (1, 1, 1, 0.5) leaves (0, 1,
  // 0, 0.5).
  EXPECT_EQ(vertices[1].color, (Color{0, 1, 0, 0.5f}));

  // Index 1 does not exist with a single vertex; in the next call the indexes are valid, but two
  // of them make no triangle.
  EXPECT_THROW(shape->SetMesh({{{0, 0}, {}}}, {0, 0, 1}), ProgrammingError);
  EXPECT_THROW(shape->SetMesh({{{0, 0}, {}}}, {0, 0}), ProgrammingError);
  // Lists set directly are checked when drawn: that shape is left out, the rest still draws.
  shape->triangles = {0, 1, 7};
  Place("Next", nullptr, {0, 0}, {10, 10})->AddComponent<Image>();
  // The report goes to stderr, so the capture has to start before the frame that DrawnNodes runs.
  testing::internal::CaptureStderr();
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Next"}));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("out of range"), std::string::npos);
}

TEST_F(DrawListTest, TextBlocksCarryTheirRectStyleAndColours) {
  Node* node = Place("Label", nullptr, {10, 20}, {300, 80});
  node->rect.pivot = {0.5f, 0.5f};
  Text* text = node->AddComponent<Text>();
  text->text = "天气预报";
  text->font_size = 40;
  text->alignment = TextAnchor::MiddleCenter;
  text->outline_width = 2;
  text->outline_color = {0, 0, 0, 0.5f};
  text->color = {1, 1, 0, 1};
  const DrawList& list = Frame();
  const DrawCommand& command = CommandOf(list, "Label");
  ASSERT_EQ(command.kind, DrawCommand::Kind::Text);
  const TextBlock& block = list.Text(command);
  EXPECT_EQ(block.text, "天气预报");
  EXPECT_EQ(block.style, text->Style());
  // The rect is given relative to the pivot: half of 300 by 80 to the left and below is (-150,
  // -40). The pivot itself, (0, 0), maps to the node's place, (10, 20).
  EXPECT_EQ(block.rect_min, (Vec2{-150, -40}));
  EXPECT_EQ(block.rect_size, (Vec2{300, 80}));
  EXPECT_EQ(block.to_world.Apply({0, 0}), (Vec2{10, 20}));
  EXPECT_EQ(block.color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(block.outline_color, (Color{0, 0, 0, 0.5f}));
}

// A plain opaque rectangle over the whole layout hides what was drawn before
// it; anything less than that hides nothing.
TEST_F(DrawListTest, AnOpaqueCoverOfTheWholeLayoutHidesWhatLiesUnderIt) {
  struct Case {
    const char* name;
    Vec2 position;
    Vec2 size;
    float alpha;
    float rotation;
    bool hides;
  };
  // The larger cover spans x -10..730 and y -10..1290, so it still holds the whole 720 by 1280
  // layout. The shorter one ends at y 1270 and leaves ten units open, and the turned one swings
  // about its bottom left corner and leaves part of the layout bare.
  const Case cases[] = {
      {"whole layout, opaque", {0, 0}, {720, 1280}, 1, 0, true},
      {"larger than the layout", {-10, -10}, {740, 1300}, 1, 0, true},
      {"translucent", {0, 0}, {720, 1280}, 0.99f, 0, false},
      {"a strip short of the top", {0, 0}, {720, 1270}, 1, 0, false},
      {"turned", {0, 0}, {720, 1280}, 1, 5, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Node* root = Place("Root", nullptr, {0, 0}, {720, 1280});
    Node* under = Place("Under", root, {10, 10}, {50, 50});
    under->AddComponent<Image>();
    Place("UnderText", root, {10, 10}, {50, 50})->AddComponent<Text>()->text = "under";
    Node* cover = Place("Cover", root, each.position, each.size);
    cover->rect.localRotation = each.rotation;
    cover->AddComponent<Image>()->color = {0.2f, 0.1f, 0.1f, each.alpha};
    Node* card = Place("Card", root, {100, 100}, {200, 100});
    card->AddComponent<Image>()->color = {1, 0, 0, 0.5f};
    Place("Caption", card, {0, 0}, {200, 100})->AddComponent<Text>()->text = "over";

    const DrawList& list = Frame();
    const std::vector<std::string> over{"Cover", "Card", "Caption"};
    std::vector<std::string> expected = each.hides ? over : std::vector<std::string>{"Under", "UnderText"};
    if (!each.hides) expected.insert(expected.end(), over.begin(), over.end());
    EXPECT_EQ(DrawnNodes(), expected);
    // What is kept still has its own vertices and text.
    const DrawCommand& card_command = CommandOf(list, "Card");
    ASSERT_EQ(card_command.vertex_count, 4u);
    for (const DrawVertex& vertex : list.VerticesOf(card_command)) EXPECT_FLOAT_EQ(vertex.color.a, 0.5f);
    // Indexes count from the command's own first vertex, so they stay below 4 whatever was drawn
    // or dropped before the card.
    for (int index : list.IndexesOf(card_command)) EXPECT_LT(index, 4);
    EXPECT_EQ(list.Text(CommandOf(list, "Caption")).text, "over");
    // The frame after this lets the next case start without this tree, whose node names it uses
    // again.
    Destroy(root);
    runtime.RunFrame(1.0 / 60);
  }
}

// Counts how often it is asked to draw; draws a small square.
class CountingGraphic : public Image {
 public:
  void Draw(DrawContext& context) const override {
    ++draws;
    Image::Draw(context);
  }
  mutable int draws = 0;
};

TEST_F(DrawListTest, WhatACoverHidesIsNotVisitedWhileTheSameCoverStaysFirst) {
  Node* root = Place("Root", nullptr, {0, 0}, {720, 1280});
  Node* board = Place("Board", root, {0, 0}, {720, 1280});
  auto* under = Place("Under", board, {10, 10}, {50, 50})->AddComponent<CountingGraphic>();
  Node* page = Place("Page", root, {0, 0}, {720, 1280});
  Image* backdrop = page->AddComponent<Image>();
  backdrop->color = {0.2f, 0.1f, 0.1f, 1};
  Place("Caption", page, {100, 100}, {200, 100})->AddComponent<Text>()->text = "page";
  auto* after = Place("After", root, {0, 0}, {20, 20})->AddComponent<CountingGraphic>();

  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Page", "Caption", "After"}));
  // The count is taken after the first frame, whose own visit is left open; the three frames that
  // follow must not add to it.
  const int draws_before = under->draws;
  for (int frame = 0; frame < 3; ++frame) {
    under->GetNode()->rect.anchoredPosition.x += 5;  // a change under the page
    EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Page", "Caption", "After"}));
  }
  EXPECT_EQ(under->draws, draws_before) << "drawn while covered";
  // One draw from the first frame and three from the loop make 4.
  EXPECT_EQ(after->draws, 4) << "what lies over the page is drawn every frame";

  // A page letting the board through shows what it covered, at once.
  backdrop->color.a = 0.5f;
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Under", "Page", "Caption", "After"}));
  backdrop->color.a = 1;
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Page", "Caption", "After"}));
  // So does a page moved below the board, or gone.
  page->SetAsFirstSibling();
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Page", "Caption", "Under", "After"}));
  page->SetAsLastSibling();
  // As last sibling the page also lies over After, which drops out too.
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Page", "Caption"}));
  Destroy(page);
  EXPECT_EQ(DrawnNodes(), (std::vector<std::string>{"Under", "After"}));
}

}  // namespace
}  // namespace platform
