// Particles in the frame's draw list: one textured command per effect, a quad
// per particle with its size and faded colour, in local or layout space.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/drawing/headless_renderer.h"
#include "platform/runtime/node.h"
#include "platform/ui/particle_effect.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

// Runs real frames against an in-memory renderer, so a test can step the runtime and then read the
// vertices that frame produced.
class ParticleDrawingTest : public RuntimeFixture {
 protected:
  // renderer_ is a member, so it is already constructed when this body hands it to the runtime.
  ParticleDrawingTest() { AttachRenderer(runtime(), renderer_); }

  // Where the particles of `node` were drawn: the bounds of each quad.
  std::vector<ClipRect> DrawnQuads(const Node* node) {
    std::vector<ClipRect> quads;
    const DrawList& list = renderer_.LastFrame();
    for (const DrawCommand& command : list.Commands()) {
      if (command.node.Get() != node) continue;
      const auto vertices = list.VerticesOf(command);
      // Vertices come in groups of four, one group per particle. Writing the test as i + 3 <
      // size() avoids the unsigned wrap that size() - 3 would give on an empty command.
      for (size_t i = 0; i + 3 < vertices.size(); i += 4) {
        // Starting from the quad's own first corner needs no sentinel values, and the result does
        // not depend on the order of the corners.
        ClipRect bounds{vertices[i].position, vertices[i].position};
        for (size_t k = i; k < i + 4; ++k) {
          bounds.min = {std::min(bounds.min.x, vertices[k].position.x), std::min(bounds.min.y, vertices[k].position.y)};
          bounds.max = {std::max(bounds.max.x, vertices[k].position.x), std::max(bounds.max.y, vertices[k].position.y)};
        }
        quads.push_back(bounds);
      }
    }
    return quads;
  }

  // The quad must be upright and centred: centre {100, 200} with size 20 means x from 90 to 110
  // and y from 190 to 210.
  static void ExpectQuad(const ClipRect& quad, Vec2 center, float size) {
    EXPECT_NEAR(quad.min.x, center.x - size / 2, 1e-3);
    EXPECT_NEAR(quad.min.y, center.y - size / 2, 1e-3);
    EXPECT_NEAR(quad.max.x, center.x + size / 2, 1e-3);
    EXPECT_NEAR(quad.max.y, center.y + size / 2, 1e-3);
  }

  HeadlessRenderer renderer_;
};

TEST_F(ParticleDrawingTest, EachParticleIsAQuadOfItsSizeAndFadedColourInOneCommand) {
  auto node = std::make_unique<Node>("Sparks");
  ParticleEffect* effect = node->AddComponent<ParticleEffect>();
  effect->burst_count = 2;
  // Zero speed and equal lifetime bounds take chance out of the result: both particles stay on the
  // emitter and age alike, so both quads must match.
  effect->start_speed = {0, 0};
  effect->lifetime = {2, 2};
  effect->start_size = 10;
  effect->end_size = 30;
  effect->start_color = {1, 0, 0, 1};
  effect->end_color = {0, 0, 1, 0};
  effect->color = {1, 1, 1, 0.5f};
  Node* sparks = Attach(std::move(node));
  sparks->SetLocalPosition({100, 200});
  Step(60);  // 1 s: half their lives

  const DrawList& list = renderer_.LastFrame();
  ASSERT_EQ(list.Commands().size(), 1u);
  const DrawCommand& command = list.Commands()[0];
  // Two particles give 2 × 4 vertices and 2 × 6 indices, two triangles per quad.
  EXPECT_EQ(command.vertex_count, 8u);
  EXPECT_EQ(command.index_count, 12u);
  EXPECT_EQ(command.blend, BlendMode::Alpha);
  for (const DrawVertex& vertex : list.VerticesOf(command)) {
    // Halfway through life red has fallen from 1 to 0.5 and blue has risen from 0 to 0.5. Alpha
    // has faded to 0.5 and is then multiplied by the effect's own 0.5, giving 0.25.
    EXPECT_NEAR(vertex.color.r, 0.5, 1e-3);
    EXPECT_NEAR(vertex.color.b, 0.5, 1e-3);
    EXPECT_NEAR(vertex.color.a, 0.25, 1e-3) << "the fade times the graphic's alpha";
  }
  const std::vector<ClipRect> quads = DrawnQuads(sparks);
  ASSERT_EQ(quads.size(), 2u);
  for (const ClipRect& quad : quads) ExpectQuad(quad, {100, 200}, 20);
  // The whole picture on each quad, its top at the top.
  EXPECT_EQ(list.VerticesOf(command)[0].uv, (Vec2{0, 1}));
  // Vertices 0 and 2 are opposite corners, so their two uv values together span the full 0 to 1
  // range on both axes.
  EXPECT_EQ(list.VerticesOf(command)[2].uv, (Vec2{1, 0}));

  effect->GetNode()->SetActive(false);
  // Another step is needed so that the check reads a frame drawn after the node was hidden.
  Step();
  EXPECT_TRUE(renderer_.LastFrame().Commands().empty());
}

TEST_F(ParticleDrawingTest, LocalParticlesFollowTheNodeAndWorldParticlesStayInTheLayout) {
  Node* holder = Node::Create("Holder");
  holder->SetLocalPosition({100, 100});
  // The scale separates the two modes: a size of 10 is drawn as 20 in the node's space but stays
  // 10 in layout space.
  holder->rect.localScale = {2, 2};
  const auto add = [&](const char* name, bool world_space) {
    auto node = std::make_unique<Node>(name);
    ParticleEffect* effect = node->AddComponent<ParticleEffect>();
    effect->burst_count = 1;
    effect->start_speed = {0, 0};
    effect->lifetime = {5, 5};
    // With no speed, no change of size and a 5 s life, nothing but the holder's move can alter the
    // quads within two frames.
    effect->start_size = effect->end_size = 10;
    effect->world_space = world_space;
    return Attach(std::move(node), holder);
  };
  const Node* local = add("Local", false);
  const Node* world = add("World", true);
  Step();
  // The particles were born while the holder stood at {100, 100}, so only now can the two modes
  // differ in position.
  holder->SetLocalPosition({300, 100});
  Step();

  const std::vector<ClipRect> local_quads = DrawnQuads(local);
  const std::vector<ClipRect> world_quads = DrawnQuads(world);
  ASSERT_EQ(local_quads.size(), 1u);
  ASSERT_EQ(world_quads.size(), 1u);
  ExpectQuad(local_quads[0], {300, 100}, 20);  // the node's space, scaled by its parent
  ExpectQuad(world_quads[0], {100, 100}, 10);  // layout units where it was born
}

}  // namespace
}  // namespace platform
