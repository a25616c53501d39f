// Material properties and what the draw list makes of them: the "_Color"
// tint and the sheen band swept over pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/drawing/headless_renderer.h"
#include "platform/drawing/material_drawing.h"
#include "platform/res/picture.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/ui/image.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/shape.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

namespace names = material_property;

TEST(MaterialPropertiesTest, FloatsAndColoursByNameAndAMissingOneIsAnError) {
  Node node("gun_model");
  MaterialProperties* material = node.AddComponent<MaterialProperties>();
  // Without a name of its own the material goes by its node's name; setting material_name
  // overrides that.
  EXPECT_EQ(material->Name(), "gun_model");
  material->material_name = "GunMat";
  EXPECT_EQ(material->Name(), "GunMat");

  EXPECT_FALSE(material->HasFloat("_Width"));
  EXPECT_THROW(material->GetFloat("_Width"), ProgrammingError);
  // The fallback is returned only because the property is missing; the same lookup through
  // GetFloat throws.
  EXPECT_EQ(material->GetFloatOr("_Width", 3), 3);
  material->SetFloat("_Width", 0.2f);
  // A second set replaces the value under that name.
  material->SetFloat("_Width", 0.3f);
  EXPECT_FLOAT_EQ(material->GetFloat("_Width"), 0.3f);

  EXPECT_FALSE(material->HasColor("_Color"));
  EXPECT_THROW(material->GetColor("_Color"), ProgrammingError);
  material->SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0, 0, 1}));
}

TEST(MaterialPropertiesTest, TheSheenSweepsThenRestsForItsInterval) {
  // With no slant the centre runs from -width/2 to 1 + width/2, here -0.1 to 1.1, so at 0.75 of
  // the sweep it is -0.1 + 0.75 * 1.2 = 0.8. A cycle is sweep plus interval, 1.5 s, so 1.2 s is in
  // the rest and 2.0 s is 0.5 s into the next sweep. A slant of 0.5 moves the start left to -0.6,
  // and halfway to 1.1 is 0.25.
  const struct {
    float width, sweep, interval, slant;
    double seconds;
    bool shown;
    float center;
  } cases[] = {
      {0.2f, 1, 0.5f, 0, 0, true, -0.1f},    // starts wholly left of the picture
      {0.2f, 1, 0.5f, 0, 0.5, true, 0.5f},   // the middle at half the sweep
      {0.2f, 1, 0.5f, 0, 0.75, true, 0.8f},  // on to end wholly right of it, 1.1
      {0.2f, 1, 0.5f, 0, 1.2, false, 0},     // resting
      {0.2f, 1, 0.5f, 0, 2.0, true, 0.5f},   // the next cycle
      {0.2f, 1, 0, 0.5f, 0.5, true, 0.25f},  // slanted: from -0.6 to 1.1
      {0, 1, 0, 0, 0.5, false, 0},           // no width: no sheen
      {0.2f, 0, 0, 0, 0.5, false, 0},        // no sweep time: no sheen
  };
  for (const auto& c : cases) {
    // A new material for each case keeps properties from carrying over; it needs no node, as the
    // band depends only on the properties and the time.
    MaterialProperties material;
    material.SetFloat(names::kSheenWidth, c.width);
    material.SetFloat(names::kSheenSweepTime, c.sweep);
    material.SetFloat(names::kSheenInterval, c.interval);
    material.SetFloat(names::kSheenSlant, c.slant);
    const auto band = SheenBandAt(material, c.seconds);
    ASSERT_EQ(band.has_value(), c.shown) << "at " << c.seconds << " s, slant " << c.slant;
    // Cases without a band have no centre to compare, so their 0 in the table is never read.
    if (band) {
      EXPECT_NEAR(band->center, c.center, 1e-3) << "at " << c.seconds << " s, slant " << c.slant;
    }
  }
  MaterialProperties dark;
  // Interval and slant are left unset here, and a band is still expected, so those two are
  // optional.
  dark.SetFloat(names::kSheenWidth, 0.2f);
  dark.SetFloat(names::kSheenSweepTime, 1);
  EXPECT_EQ(SheenBandAt(dark, 0.5)->color, kDefaultSheenColor);
  // Only the alpha of 0 matters: the red and green parts are at full strength and the band is
  // still dropped.
  dark.SetColor(names::kSheenColor, {1, 1, 0, 0});
  EXPECT_FALSE(SheenBandAt(dark, 0.5).has_value()) << "a light of no strength is left out";
}

class MaterialDrawingTest : public RuntimeFixture {
 protected:
  MaterialDrawingTest() {
    AttachRenderer(runtime(), renderer_);
    // Only the header is read for the size.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 64};
    // The length is passed explicitly because the header contains zero bytes, at which a string
    // built from the pointer alone would end.
    WriteData("Pictures/SheenGun.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
  }

  // A 100 x 100 picture with its bottom left at the layout's origin, and its material.
  MaterialProperties* MakeGun() {
    Node* gun = Node::Create("Gun");
    // Anchors, pivot and position at zero with a size of 100 make a vertex position divided by 100
    // equal to its place in the picture, from 0 to 1. The tests below depend on that.
    gun->rect.anchorMin = gun->rect.anchorMax = {0, 0};
    gun->rect.pivot = {0, 0};
    gun->rect.anchoredPosition = {0, 0};
    gun->rect.sizeDelta = {100, 100};
    gun->AddComponent<Image>()->sprite = LoadPicture("Pictures/SheenGun");
    return gun->AddComponent<MaterialProperties>();
  }

  // Sweep and interval are both 1 s, so the band is visible in the first second of every two: 0.5
  // s and 2.5 s look alike, and 1.5 s falls in the rest.
  static void SetSheen(MaterialProperties& material, float width, float slant) {
    material.SetFloat(names::kSheenWidth, width);
    material.SetFloat(names::kSheenSweepTime, 1);
    material.SetFloat(names::kSheenInterval, 1);
    material.SetFloat(names::kSheenSlant, slant);
  }

  // Takes a time since the start, not a duration: it steps only the frames still missing, at 60 to
  // the second. After 0.5 s (frame 30), asking for 1.5 s (frame 90) steps 60 more. Times within a
  // test must therefore not go backwards.
  const DrawList& FrameAt(double seconds) {
    // Rounding keeps a product that lands just under a whole number, as decimal seconds can, from
    // losing a frame.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    Step(frames - static_cast<int>(runtime().Clock().frame_count));
    return renderer_.LastFrame();
  }

  HeadlessRenderer renderer_;
};

TEST_F(MaterialDrawingTest, TheSheenIsAnAdditiveSilhouetteBandOverThePicture) {
  MaterialProperties* material = MakeGun();
  SetSheen(*material, 0.2f, 0.5f);
  const DrawList& list = FrameAt(0.5);  // centre 0.25 in u - 0.5 v
  // The order matters as well as the count: the picture is drawn first and the light is added on
  // top.
  ASSERT_EQ(list.Commands().size(), 2u);
  const DrawCommand& picture = list.Commands()[0];
  const DrawCommand& sheen = list.Commands()[1];
  EXPECT_EQ(picture.blend, BlendMode::Alpha);
  EXPECT_EQ(sheen.blend, BlendMode::Additive);
  EXPECT_EQ(sheen.picture_use, PictureUse::Silhouette);
  EXPECT_EQ(sheen.picture, picture.picture);
  EXPECT_EQ(sheen.node.Get(), material->GetNode());

  // Every lit point lies in the slanted band, as bright as it is near its middle.
  bool middle_found = false;
  for (const DrawVertex& vertex : list.VerticesOf(sheen)) {
    const float u = vertex.position.x / 100;
    const float v = vertex.position.y / 100;
    EXPECT_NEAR(vertex.uv.x, u, 1e-4);
    // Positions grow upwards from the bottom left while the picture's v coordinate grows
    // downwards, hence 1 - v.
    EXPECT_NEAR(vertex.uv.y, 1 - v, 1e-4);
    // The middle of the band is the line u = 0.25 + 0.5 v, and half its width is 0.1. Strength
    // falls in a straight line from 0.6 on that line to 0 at the edges, so a point 0.05 away has
    // 0.3.
    const float from_middle = std::abs(u - 0.5f * v - 0.25f);
    EXPECT_LE(from_middle, 0.1f + 1e-4) << u << ", " << v;
    EXPECT_NEAR(vertex.color.a, 0.6f * (1 - from_middle / 0.1f), 1e-3) << u << ", " << v;
    // The checks above would also pass for a list with no vertices, or with vertices only at the
    // dark edges. This flag demands one on the middle line.
    middle_found = middle_found || from_middle < 1e-4;
  }
  EXPECT_TRUE(middle_found);
  // The band at the bottom edge (v = 0) runs from u 0.15 to 0.35; at the top from 0.65 to 0.85.
  float bottom_min = 1, bottom_max = 0, top_min = 1, top_max = 0;
  // The minima start at 1 and the maxima at 0, so the first vertex found on an edge replaces them,
  // and an edge without vertices fails the checks below.
  for (const DrawVertex& vertex : list.VerticesOf(sheen)) {
    const float u = vertex.position.x / 100;
    if (vertex.position.y < 1e-3f) bottom_min = std::min(bottom_min, u), bottom_max = std::max(bottom_max, u);
    if (vertex.position.y > 100 - 1e-3f) top_min = std::min(top_min, u), top_max = std::max(top_max, u);
  }
  EXPECT_NEAR(bottom_min, 0.15, 1e-3);
  EXPECT_NEAR(bottom_max, 0.35, 1e-3);
  EXPECT_NEAR(top_min, 0.65, 1e-3);
  EXPECT_NEAR(top_max, 0.85, 1e-3);

  EXPECT_EQ(FrameAt(1.5).Commands().size(), 1u) << "no band while resting";
  EXPECT_EQ(FrameAt(2.5).Commands().size(), 2u);
  material->SetEnabled(false);
  // 2.6 s is still inside a sweep, so the missing band can only come from switching the material
  // off.
  EXPECT_EQ(FrameAt(2.6).Commands().size(), 1u) << "a disabled material does nothing";
}

TEST_F(MaterialDrawingTest, TheSheenFadesWithThePictureAndSkipsPlainShapes) {
  MaterialProperties* material = MakeGun();
  // Without slant and at half the sweep, the band stands upright in the middle of the picture.
  SetSheen(*material, 0.4f, 0);
  material->GetNode()->GetComponent<Image>()->color.a = 0.5f;
  Node* curve = Node::Create("Curve");
  // The triangle gets the same sheen properties as the picture, so its lack of a band is due to
  // what it is and not to its settings.
  curve->AddComponent<Shape>()->SetMesh({{{0, 0}, {}}, {{50, 0}, {}}, {{0, 50}, {}}}, {0, 1, 2});
  SetSheen(*curve->AddComponent<MaterialProperties>(), 0.4f, 0);

  const DrawList& list = FrameAt(0.5);
  ASSERT_EQ(list.Commands().size(), 3u) << "picture, its sheen, the shape alone";
  float brightest = 0;
  // The picture's alpha of 0.5 scales the band's peak of 0.6 to 0.3.
  for (const DrawVertex& vertex : list.VerticesOf(list.Commands()[1])) brightest = std::max(brightest, vertex.color.a);
  EXPECT_NEAR(brightest, 0.6f * 0.5f, 1e-3);
  // The shape comes third, so a band directly follows its own picture instead of being collected
  // at the end of the list.
  EXPECT_EQ(list.Commands()[2].node.Get(), curve);
}

TEST_F(MaterialDrawingTest, TheColourPropertyTintsTheGraphicsOfItsNode) {
  MaterialProperties* material = MakeGun();
  material->GetNode()->GetComponent<Image>()->color = {1, 1, 1, 0.8f};
  // The tint multiplies the image's own colour channel by channel: green 1 * 0.5 = 0.5, blue 1 * 0
  // = 0, alpha 0.8 * 0.5 = 0.4.
  material->SetColor(names::kColor, {1, 0.5f, 0, 0.5f});
  const DrawList& list = FrameAt(0.1);
  // No sheen properties are set, so the tint alone must not add a command.
  ASSERT_EQ(list.Commands().size(), 1u);
  for (const DrawVertex& vertex : list.VerticesOf(list.Commands()[0])) {
    EXPECT_NEAR(vertex.color.g, 0.5f, 1e-5);
    EXPECT_NEAR(vertex.color.b, 0, 1e-5);
    EXPECT_NEAR(vertex.color.a, 0.4f, 1e-5);
  }
}

}  // namespace
}  // namespace platform
