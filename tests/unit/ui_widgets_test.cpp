/*
 * Checks what Image sends to the renderer and how UI components load from templates. The drawing
 * tests attach a HeadlessRenderer to a Runtime, set up one node, run a frame and compare the
 * vertices of the resulting draw commands; their parameter tables give each case a setup function
 * and the expected geometry. Positions grow upwards while texture v grows downwards, so v falls as
 * y rises. The template tests work in a temporary data folder with a small picture header, and
 * check loaded fields, copies and the errors for bad input.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/drawing/headless_renderer.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/shape.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_registration.h"

namespace platform {
namespace {

PictureRef WidePicture() { return std::make_shared<Picture>(Picture{"Wide", {}, 200, 100}); }

// The drawn quad of an image: its local corners and texture corners.
struct Quad {
  Vec2 min, max, uv_min, uv_max;
};

// Runs one frame and reads the single quad it drew. Positions come from corners 0 and 2; texture
// corners come from 3 (top left, smallest v) and 1 (bottom right, largest v), because v counts
// from the top.
Quad DrawnQuad(Runtime& runtime, HeadlessRenderer& renderer) {
  runtime.RunFrame(1.0 / 60);
  const DrawList& list = renderer.LastFrame();
  if (list.Commands().size() != 1) {
    // ADD_FAILURE is used because the ASSERT macros need a function that returns void. Returning
    // here also keeps Commands()[0] from being read on an empty list.
    ADD_FAILURE() << list.Commands().size() << " commands";
    return {};
  }
  const auto vertices = list.VerticesOf(list.Commands()[0]);
  // Corners are bottom left, bottom right, top right, top left.
  return {vertices[0].position, vertices[2].position, vertices[3].uv, vertices[1].uv};
}

struct ImageCase {
  const char* name;
  std::function<void(Image&)> setup;
  Quad expected;
};

class ImageDrawTest : public ::testing::TestWithParam<ImageCase> {
 protected:
  ImageDrawTest() { AttachRenderer(runtime, renderer); }
  Runtime runtime;
  HeadlessRenderer renderer;
};

TEST_P(ImageDrawTest, DrawsThePartOfThePictureItShould) {
  // A 100 x 100 rect with its pivot, and so its local origin, at the bottom left of the layout.
  Node* node = Node::Create("Image");
  node->rect.anchorMin = node->rect.anchorMax = node->rect.pivot = {0, 0};
  node->rect.sizeDelta = {100, 100};
  Image* image = node->AddComponent<Image>();
  image->sprite = WidePicture();
  GetParam().setup(*image);
  const Quad quad = DrawnQuad(runtime, renderer);
  const Quad& expected = GetParam().expected;
  EXPECT_EQ(quad.min, expected.min);
  EXPECT_EQ(quad.max, expected.max);
  EXPECT_EQ(quad.uv_min, expected.uv_min);
  EXPECT_EQ(quad.uv_max, expected.uv_max);
}

INSTANTIATE_TEST_SUITE_P(Images, ImageDrawTest,
                         ::testing::Values(ImageCase{"whole", [](Image&) {}, {{0, 0}, {100, 100}, {0, 0}, {1, 1}}},
                                           // The window's y counts from the picture's bottom; texture v from its top.
                                           ImageCase{"texture_window",
                                                     [](Image& image) {
                                                       // The entries are x, y, width and height: the window
                                                       // covers y 0.5 to 1 from the bottom, the picture's
                                                       // top half, which is v 0 to 0.5.
                                                       image.texture_window = {0, 0.5f, 0.5f, 0.5f};
                                                     },
                                                     {{0, 0}, {100, 100}, {0, 0}, {0.5f, 0.5f}}},
                                           ImageCase{"fill_from_left",
                                                     [](Image& image) {
                                                       image.texture_window = {0, 0, 0.5f, 1};
                                                       image.fill_method = FillMethod::Horizontal;
                                                       // The fill cuts inside the window: a quarter of the
                                                       // 100 wide rect gives x = 25, and a quarter of the
                                                       // window's 0.5 gives u = 0.125.
                                                       image.fill_amount = 0.25f;
                                                     },
                                                     {{0, 0}, {25, 100}, {0, 0}, {0.125f, 1}}},
                                           ImageCase{"fill_from_right",
                                                     [](Image& image) {
                                                       image.fill_method = FillMethod::Horizontal;
                                                       image.fill_origin = FillOrigin::RightOrTop;
                                                       image.fill_amount = 0.25f;
                                                     },
                                                     {{75, 0}, {100, 100}, {0.75f, 0}, {1, 1}}},
                                           ImageCase{"fill_from_bottom",
                                                     [](Image& image) {
                                                       image.fill_method = FillMethod::Vertical;
                                                       // The lower half stays, and since v runs from the
                                                       // top that half is v 0.5 to 1.
                                                       image.fill_amount = 0.5f;
                                                     },
                                                     {{0, 0}, {100, 50}, {0, 0.5f}, {1, 1}}},
                                           ImageCase{"fill_amount_is_clamped",
                                                     [](Image& image) {
                                                       image.fill_method = FillMethod::Vertical;
                                                       image.fill_amount = 3;
                                                     },
                                                     {{0, 0}, {100, 100}, {0, 0}, {1, 1}}},
                                           // A 2:1 picture in a square rect, placed by the pivot at the bottom left.
                                           ImageCase{"preserve_aspect",
                                                     [](Image& image) { image.preserve_aspect = true; },
                                                     {{0, 0}, {100, 50}, {0, 0}, {1, 1}}},
                                           ImageCase{"preserve_aspect_centred",
                                                     [](Image& image) {
                                                       image.preserve_aspect = true;
                                                       // Positions are relative to the pivot, so the 100 x
                                                       // 50 picture centred on it runs from -50 to 50 and
                                                       // from -25 to 25.
                                                       image.GetNode()->rect.pivot = {0.5f, 0.5f};
                                                     },
                                                     {{-50, -25}, {50, 25}, {0, 0}, {1, 1}}}),
                         [](const ::testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

// A nine-slice image: the 200 x 100 picture with a 40-pixel border left and
// right and 20 at the bottom and top, over a 300 x 150 rect.
struct SliceCase {
  const char* name;
  std::function<void(Image&)> setup;
  // The cuts across the rect (x then y) and across the picture (u then v).
  std::array<float, 4> xs, ys, us, vs;
};

class ImageSliceTest : public ::testing::TestWithParam<SliceCase> {
 protected:
  ImageSliceTest() { AttachRenderer(runtime, renderer); }
  Runtime runtime;
  HeadlessRenderer renderer;
};

// Walks the nine parts that the expected cuts describe and matches each drawn one with the next
// command, so the drawing order is tested along with the geometry.
TEST_P(ImageSliceTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  Node* node = Node::Create("Frame");
  node->rect.anchorMin = node->rect.anchorMax = node->rect.pivot = {0, 0};
  node->rect.sizeDelta = {300, 150};
  Image* image = node->AddComponent<Image>();
  image->sprite = WidePicture();
  // As fractions of the 200 x 100 picture the cuts fall at 40 / 200 = 0.2 and 0.8 across, and at
  // 20 / 100 = 0.2 and 0.8 upwards, which in v is 0.8 and 0.2.
  image->slice_border = {40, 20, 40, 20};
  GetParam().setup(*image);
  runtime.RunFrame(1.0 / 60);
  const DrawList& list = renderer.LastFrame();
  const SliceCase& expected = GetParam();
  // Parts go row by row from the bottom, each left to right; a part of no width or height is left out.
  size_t command = 0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // An empty part must not use up a command, so the index advances only for parts that are
      // drawn. The scaled_up_borders_shrink case has no middle row or column and expects four
      // commands instead of nine.
      if (expected.xs[column + 1] <= expected.xs[column] || expected.ys[row + 1] <= expected.ys[row]) continue;
      SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
      ASSERT_LT(command, list.Commands().size());
      const auto vertices = list.VerticesOf(list.Commands()[command++]);
      EXPECT_EQ(vertices[0].position, (Vec2{expected.xs[column], expected.ys[row]}));
      EXPECT_EQ(vertices[2].position, (Vec2{expected.xs[column + 1], expected.ys[row + 1]}));
      EXPECT_FLOAT_EQ(vertices[0].uv.x, expected.us[column]);
      EXPECT_FLOAT_EQ(vertices[2].uv.x, expected.us[column + 1]);
      // Corner 0 is at the bottom of the row, so it takes the larger v: row 0 runs from 1 to 0.8
      // in the plain case.
      EXPECT_FLOAT_EQ(vertices[0].uv.y, expected.vs[row]);
      EXPECT_FLOAT_EQ(vertices[2].uv.y, expected.vs[row + 1]);
    }
  }
  // The loop would not notice surplus commands after the last expected part; this does.
  EXPECT_EQ(command, list.Commands().size());
}

// The scale applies to the border's size on the rect and leaves the texture cuts alone: 0.5 turns
// 40 and 20 into 20 and 10. At 5 the borders want 200 + 200 across a width of 300 and 100 + 100
// across a height of 150, so both are reduced by 0.75, to 150 and 75, and the middle parts vanish.
INSTANTIATE_TEST_SUITE_P(
    Slices, ImageSliceTest,
    ::testing::Values(
        SliceCase{"plain", [](Image&) {}, {0, 40, 260, 300}, {0, 20, 130, 150}, {0, 0.2f, 0.8f, 1}, {1, 0.8f, 0.2f, 0}},
        // A picture drawn at twice the layout's resolution: half-size borders, same texture cuts.
        SliceCase{"half_scale",
                  [](Image& image) { image.slice_scale = 0.5f; },
                  {0, 20, 280, 300},
                  {0, 10, 140, 150},
                  {0, 0.2f, 0.8f, 1},
                  {1, 0.8f, 0.2f, 0}},
        // Borders wider than the rect shrink together, keeping the corners whole: the middle goes.
        SliceCase{"scaled_up_borders_shrink",
                  [](Image& image) { image.slice_scale = 5; },
                  {0, 150, 150, 300},
                  {0, 75, 75, 150},
                  {0, 0.2f, 0.8f, 1},
                  {1, 0.8f, 0.2f, 0}},
        // Inside a texture window: the left half of the picture.
        SliceCase{"texture_window",
                  [](Image& image) {
                    // The border stays 0.2 of the whole picture, not of the window: the inner cuts
                    // fall at 0 + 0.2 and 0.5 - 0.2 = 0.3.
                    image.texture_window = {0, 0, 0.5f, 1};
                  },
                  {0, 40, 260, 300},
                  {0, 20, 130, 150},
                  {0, 0.2f, 0.3f, 0.5f},
                  {1, 0.8f, 0.2f, 0}}),
    [](const ::testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

TEST(ImageTest, SliceBorderIgnoresAspectAndFill) {
  Runtime runtime;
  HeadlessRenderer renderer;
  AttachRenderer(runtime, renderer);
  Node* node = Node::Create("Frame");
  node->rect.anchorMin = node->rect.anchorMax = node->rect.pivot = {0, 0};
  node->rect.sizeDelta = {300, 150};
  Image* image = node->AddComponent<Image>();
  image->sprite = WidePicture();
  // The first entry is the left border. With no others there is one row of two columns, 0 to 10
  // and 10 to 300.
  image->slice_border = {10, 0, 0, 0};
  image->preserve_aspect = true;
  image->fill_method = FillMethod::Horizontal;
  image->fill_amount = 0.5f;
  runtime.RunFrame(1.0 / 60);
  const DrawList& list = renderer.LastFrame();
  // Only a left border: the left column and the stretched rest, the whole rect wide.
  ASSERT_EQ(list.Commands().size(), 2u);
  EXPECT_EQ(list.VerticesOf(list.Commands()[0])[0].position, (Vec2{0, 0}));
  // A half fill that was honoured would end at x = 150.
  EXPECT_EQ(list.VerticesOf(list.Commands()[1])[2].position, (Vec2{300, 150}));
}

TEST(ImageTest, NativeSizeAndPixelTextureWindow) {
  Runtime runtime;
  Node* parent = Node::Create("Parent");
  parent->rect.sizeDelta = {400, 300};
  Node* node = Node::Create("Image", parent);
  Image* image = node->AddComponent<Image>();
  image->sprite = WidePicture();
  image->SetNativeSize();
  EXPECT_EQ(node->Size(), (Vec2{200, 100}));

  // Stretched across the parent's width: the size still comes out native.
  node->rect.anchorMin = {0, 0.5f};
  node->rect.anchorMax = {1, 0.5f};
  // Pixels count from the picture's top, the window from its bottom: x = 50 / 200, y = 1 - (0 +
  // 25) / 100 = 0.75, width 100 / 200, height 25 / 100.
  image->SetTextureWindowPixels(50, 0, 100, 25);  // the top quarter, a middle half of the width
  EXPECT_EQ(image->texture_window, (TextureWindow{0.25f, 0.75f, 0.5f, 0.25f}));
  image->SetNativeSize();
  // Native size follows the window, 0.5 * 200 by 0.25 * 100. The anchors already span the parent's
  // 400, so sizeDelta.x has to become -300.
  EXPECT_EQ(node->Size(), (Vec2{100, 25}));

  image->sprite = nullptr;
  // Pixels turn into fractions by the picture's size, so without a sprite the call throws.
  EXPECT_THROW(image->SetTextureWindowPixels(0, 0, 1, 1), ProgrammingError);
}

// Points the shared Resources root at a temporary folder for one test and puts it back afterwards.
class UiTemplateTest : public ::testing::Test {
 protected:
  UiTemplateTest() {
    // Runs for each test on the one global registry, so registering the same components again has
    // to work.
    RegisterUiComponents(ComponentRegistry::Global());
    std::filesystem::create_directories(folder_ / "Pictures");
    // The loader reads only a picture's header for its size.
    std::ofstream png(folder_ / "Pictures" / "Wide.png", std::ios::binary);
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                    'I',  'H', 'D', 'R', 0,    0,    0,    200,  0, 0, 0, 100};
    // The stream closes, and so flushes, when the constructor ends, before a test body asks for
    // the picture.
    png.write(reinterpret_cast<const char*>(header), sizeof header);
    previous_root_ = Resources::DataRoot();
    Resources::SetDataRoot(folder_);
  }
  ~UiTemplateTest() override {
    // The root leaves the folder before the folder is deleted.
    Resources::SetDataRoot(previous_root_);
    std::filesystem::remove_all(folder_);
  }

  Runtime runtime;
  // Initialised before the constructor body uses it. The fixture's address in the name keeps apart
  // fixtures that are alive at the same time in one process.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                  ("tarnvale-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                   "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
  std::filesystem::path previous_root_;
};

TEST_F(UiTemplateTest, WidgetFieldsLoadByNameAndSurviveCopying) {
  const auto description = nlohmann::json::parse(R"({
    "name": "Root",
    "components": [{"type": "Image", "fields": {
      "sprite": "Pictures/Wide", "color": "#ff000080", "raycast_target": false,
      "texture_window": [0, 0, 0.5, 1], "fill_method": "Horizontal", "fill_origin": "RightOrTop",
      "fill_amount": 0.5, "preserve_aspect": true, "slice_border": [4, 3, 2, 1], "slice_scale": 0.5}},
      {"type": "RectMask"}],
    "children": [
      {"name": "Label", "components": [{"type": "Text", "fields": {
        "text": "天气 ¥ ∞ × °", "font_size": 24, "alignment": "MiddleCenter", "font_style": "BoldAndItalic",
        "wrap": false, "line_spacing": 1.5, "outline_width": 1.5, "outline_color": "#00000080"}}]},
      {"name": "Curve", "components": [{"type": "Shape", "fields": {
        "vertices": [{"position": [0, 0], "color": "#ff0000"}, {"position": [10, 0]}, {"position": [0, 10]}],
        "triangles": [0, 1, 2]}}]}
    ]})");
  Node* root = Instantiate(Template("Test", "test.json", description));
  // Copied from the node tree, not from the template, so the loop holds each component's copying
  // to the same values as its loading.
  Node* copy = Instantiate(*root);
  for (Node* node : {root, copy}) {
    SCOPED_TRACE(node == root ? "loaded" : "copied");
    const Image* image = node->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->sprite);
    // The sprite is named without .png and found under the temporary root; the width comes from
    // the header written there.
    EXPECT_EQ(image->sprite->width, 200);
    EXPECT_NEAR(image->color.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(image->raycast_target);
    EXPECT_EQ(image->texture_window, (TextureWindow{0, 0, 0.5f, 1}));
    EXPECT_EQ(image->fill_method, FillMethod::Horizontal);
    EXPECT_EQ(image->fill_origin, FillOrigin::RightOrTop);
    EXPECT_FLOAT_EQ(image->fill_amount, 0.5f);
    EXPECT_TRUE(image->preserve_aspect);
    EXPECT_EQ(image->slice_border, (SliceBorder{4, 3, 2, 1}));
    EXPECT_FLOAT_EQ(image->slice_scale, 0.5f);
    EXPECT_NE(node->GetComponent<RectMask>(), nullptr);

    const Text* text = node->Find("Label")->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "天气 ¥ ∞ × °");
    EXPECT_EQ(text->font_size, 24);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(text->font_style, FontStyle::BoldAndItalic);
    EXPECT_FALSE(text->wrap);
    EXPECT_FLOAT_EQ(text->line_spacing, 1.5f);
    EXPECT_FLOAT_EQ(text->outline_width, 1.5f);
    EXPECT_NEAR(text->outline_color.a, 128 / 255.0f, 1e-6);

    const Shape* shape = node->Find("Curve")->GetComponent<Shape>();
    ASSERT_NE(shape, nullptr);
    ASSERT_EQ(shape->vertices.size(), 3u);
    EXPECT_EQ(shape->vertices[0], (ShapeVertex{{0, 0}, {1, 0, 0, 1}}));
    // No colour was given for this vertex, which leaves it opaque white; the first one had a
    // colour without alpha, which reads as alpha 1.
    EXPECT_EQ(shape->vertices[1], (ShapeVertex{{10, 0}, {1, 1, 1, 1}}));
    EXPECT_EQ(shape->triangles, (std::vector<int>{0, 1, 2}));
  }
}

TEST_F(UiTemplateTest, BadWidgetFieldsNameTheFieldAndTheChoices) {
  const auto bad_anchor = nlohmann::json::parse(
      R"({"name": "Label", "components": [{"type": "Text", "fields": {"alignment": "Middle"}}]})");
  // Caught by hand instead of with EXPECT_THROW because the message must name the source and list
  // the allowed values.
  try {
    BuildDetached(bad_anchor, "bad.json");
    FAIL() << "no error";
  } catch (const TemplateError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
    EXPECT_NE(message.find("expected one of UpperLeft"), std::string::npos) << message;
  }
  const auto bad_vertex = nlohmann::json::parse(
      R"({"name": "S", "components": [{"type": "Shape", "fields": {"vertices": [{"position": [0, 0], "colour": "#fff"}]}}]})");
  // The key is spelled colour where the loader knows color; it must be refused, not dropped with
  // the vertex left white.
  EXPECT_THROW(BuildDetached(bad_vertex, "bad.json"), TemplateError);
  const auto bad_window = nlohmann::json::parse(
      R"({"name": "I", "components": [{"type": "Image", "fields": {"texture_window": [0, 0, 1]}}]})");
  EXPECT_THROW(BuildDetached(bad_window, "bad.json"), TemplateError);
  // One list is too short, and the other has the right length but a negative border.
  for (const char* border : {"[1, 2, 3]", "[1, 2, -3, 4]"}) {
    const auto bad_border = nlohmann::json::parse(
        std::string(R"({"name": "I", "components": [{"type": "Image", "fields": {"slice_border": )") + border + "}}]}");
    EXPECT_THROW(BuildDetached(bad_border, "bad.json"), TemplateError) << border;
  }
}

}  // namespace
}  // namespace platform
