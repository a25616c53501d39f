// Which pixels a frame must draw again: the boxes of the commands that
// changed, were taken away or were put in, and nothing else.

#include "platform/render/damage_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// Each box the commands use below lies inside this frame, the outermost being the label at
// 300..340 by 600..612 and a square ending at 360, so none of them is cut.
constexpr PixelBox kFrame{0, 0, 400, 700};

// A frame of squares, one command per node, each command's box where its
// square is.
struct Frame {
  DrawList list;
  // Runs parallel to the list: the entry at a position is the box of the command at that position.
  // Both helpers therefore append to both exactly once, and a new helper must do the same.
  std::vector<PixelBox> boxes;

  // Adds a 10 by 10 square. The box is taken from the same corner as the vertices, so a moved
  // square changes both its geometry and its box.
  void Square(const Node* node, int left, int top, Color color = {1, 1, 1, 1}) {
    const float l = static_cast<float>(left);
    const float t = static_cast<float>(top);
    const DrawVertex vertices[4] = {{{l, t}, color, {0, 0}},
                                    {{l + 10, t}, color, {1, 0}},
                                    {{l + 10, t + 10}, color, {1, 1}},
                                    {{l, t + 10}, color, {0, 1}}};
    const int indexes[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles({}, vertices, indexes, std::nullopt, node);
    boxes.push_back({left, top, left + 10, top + 10});
  }
  // The box is 40 by 12 whatever the text says. A changed text thus leaves the box alone, and the
  // change can show only in the text itself.
  void Label(const Node* node, const std::string& text, int left, int top) {
    TextBlock block;
    block.text = text;
    list.AddText(block, std::nullopt, node);
    boxes.push_back({left, top, left + 40, top + 12});
  }
};

class DamageRegionTest : public ::testing::Test {
 public:
  // Members are built before this body runs, so the runtime that owns the nodes is there before
  // the first one is created.
  DamageRegionTest() {
    for (int i = 0; i < 6; ++i) nodes.push_back(Node::Create("Node" + std::to_string(i)));
  }

  // Six squares on a diagonal, 60 pixels apart; the last node carries a label.
  Frame Base() {
    Frame frame;
    for (int i = 0; i < 5; ++i) frame.Square(nodes[i], 60 * i, 60 * i);
    frame.Label(nodes[5], "晴", 300, 600);
    return frame;
  }

  // Starts from an empty region on each call, so nothing carries over from one case to the next.
  std::vector<PixelBox> Damage(const Frame& before, const Frame& after) {
    DamageRegion damage(kFrame);
    AddChangedCommands(before.list, before.boxes, after.list, after.boxes, damage);
    return damage.Boxes();
  }

  Runtime runtime;  // owns the nodes
  std::vector<Node*> nodes;
};

// The two frames are built separately from the same nodes, so commands must count as equal by
// their contents, not by being the same objects.
TEST_F(DamageRegionTest, TheSameFrameDamagesNothing) { EXPECT_TRUE(Damage(Base(), Base()).empty()); }

TEST_F(DamageRegionTest, EachKindOfChangeDamagesItsOwnBoxesOnly) {
  struct Case {
    std::string name;
    // Takes the fixture as an argument, since the lambdas capture nothing and need its nodes. Each
    // one draws the whole base frame again with one difference.
    std::function<Frame(DamageRegionTest&)> after;
    std::vector<PixelBox> damaged;
  };
  const std::vector<Case> cases = {
      {"a square moved",
       [](DamageRegionTest& t) {
         Frame f;
         // Square 2 goes from 120 to 125, so its old place must be cleared and its new place
         // drawn.
         for (int i = 0; i < 5; ++i) f.Square(t.nodes[i], i == 2 ? 125 : 60 * i, 60 * i);
         f.Label(t.nodes[5], "晴", 300, 600);
         return f;
       },
       {{120, 120, 130, 130}, {125, 120, 135, 130}}},
      {"a colour changed",
       [](DamageRegionTest& t) {
         // Only the colour of square 3 differs; its node and box stay the same.
         Frame f;
         for (int i = 0; i < 5; ++i)
           f.Square(t.nodes[i], 60 * i, 60 * i, i == 3 ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
         f.Label(t.nodes[5], "晴", 300, 600);
         return f;
       },
       {{180, 180, 190, 190}}},
      {"a text changed",
       [](DamageRegionTest& t) {
         Frame f;
         for (int i = 0; i < 5; ++i) f.Square(t.nodes[i], 60 * i, 60 * i);
         f.Label(t.nodes[5], "多云", 300, 600);
         return f;
       },
       {{300, 600, 340, 612}}},
      {"a square taken out",
       [](DamageRegionTest& t) {
         Frame f;
         for (int i = 0; i < 5; ++i) {
           // Squares 2 to 4 each come one position earlier in the list, yet they must not count as
           // changed.
           if (i != 1) f.Square(t.nodes[i], 60 * i, 60 * i);
         }
         f.Label(t.nodes[5], "晴", 300, 600);
         return f;
       },
       {{60, 60, 70, 70}}},
      {"a square put in between",
       [](DamageRegionTest& t) {
         Frame f;
         for (int i = 0; i < 5; ++i) {
           f.Square(t.nodes[i], 60 * i, 60 * i);
           // Node 5 carries two commands here, this square and the label. The label must still be
           // matched with its old self.
           if (i == 2) f.Square(t.nodes[5], 350, 20);
         }
         f.Label(t.nodes[5], "晴", 300, 600);
         return f;
       },
       {{350, 20, 360, 30}}},
      // The one that moved past the other is drawn again: wherever the two
      // overlap lies inside it.
      {"two squares swapped in the drawing order",
       [](DamageRegionTest& t) {
         Frame f;
         for (int i : {0, 1, 3, 2, 4}) f.Square(t.nodes[i], 60 * i, 60 * i);
         f.Label(t.nodes[5], "晴", 300, 600);
         return f;
       },
       {{180, 180, 190, 190}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PixelBox> damaged = Damage(Base(), c.after(*this));
    // Boxes that overlap this much are drawn as one.
    if (c.damaged.size() == 2 && c.damaged[0].Overlaps(c.damaged[1])) {
      // For the moved square the union is {120, 120, 135, 130}: 150 pixels, against 200 for the
      // two boxes drawn one after the other.
      EXPECT_EQ(damaged, std::vector<PixelBox>{c.damaged[0].Union(c.damaged[1])});
      continue;
    }
    std::vector<PixelBox> expected = c.damaged;
    // The order of the boxes is not part of what is tested, so both sides are sorted by their left
    // edge first.
    const auto order = [](const PixelBox& a, const PixelBox& b) { return a.left < b.left; };
    std::sort(damaged.begin(), damaged.end(), order);
    std::sort(expected.begin(), expected.end(), order);
    EXPECT_EQ(damaged, expected);
  }
}

TEST_F(DamageRegionTest, BoxesJoinWhenTheirUnionCostsLittleAndStayApartOtherwise) {
  DamageRegion damage(kFrame);
  damage.Add({0, 0, 100, 100});
  damage.Add({100, 0, 200, 100});  // side by side: the union is the two
  ASSERT_EQ(damage.Boxes().size(), 1u);
  EXPECT_EQ(damage.Boxes()[0], (PixelBox{0, 0, 200, 100}));
  // A union with the first box would span 320 by 520, or 166400 pixels, where the two alone have
  // 20400.
  damage.Add({300, 500, 320, 520});  // far away: drawn on its own
  EXPECT_EQ(damage.Boxes().size(), 2u);
  damage.Add({-50, 690, 10, 800});  // cut to the frame
  EXPECT_EQ(damage.Boxes().back(), (PixelBox{0, 690, 10, 700}));
  damage.Add({});
  EXPECT_EQ(damage.Boxes().size(), 3u) << "an empty box adds nothing";
}

TEST_F(DamageRegionTest, TooManyBoxesMergeAndStillCoverEveryPixel) {
  DamageRegion damage(kFrame);
  std::vector<PixelBox> added;
  for (int i = 0; i < 40; ++i) {
    // The largest corner possible is 379 by 679, so even with 8 added each box stays inside the
    // frame and must come back whole.
    const PixelBox box{(i * 97) % 380, (i * 53) % 680, (i * 97) % 380 + 8, (i * 53) % 680 + 8};
    added.push_back(box);
    damage.Add(box);
  }
  EXPECT_LE(damage.Boxes().size(), DamageRegion::kMaxBoxes);
  for (const PixelBox& box : added) {
    bool covered = false;
    // Asks that one kept box holds the whole added box, which is stricter than being covered by
    // several together.
    for (const PixelBox& kept : damage.Boxes()) covered |= kept.Intersect(box) == box;
    EXPECT_TRUE(covered) << box.left << "," << box.top;
  }
  damage.AddFrame();
  EXPECT_TRUE(damage.CoversFrame());
}

}  // namespace
}  // namespace platform
