/*
 * Stores a coloured triangle mesh and passes it to the draw context, with the graphic's colour
 * handed over separately from the vertex colours. SetMesh checks the lists before it stores them.
 */
#include "platform/ui/shape.h"

#include <string>

#include "platform/render/draw_context.h"
#include "platform/runtime/failure.h"

namespace platform {
namespace {

void CheckMesh(const std::vector<ShapeVertex>& vertices, const std::vector<int>& triangles) {
  if (triangles.size() % 3 != 0) {
    throw ProgrammingError("shape triangles need three indexes each, got " + std::to_string(triangles.size()));
  }
  for (int index : triangles) {
    // With four vertices the indexes 0 to 3 pass; with no vertices, any index throws.
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      throw ProgrammingError("shape triangle index " + std::to_string(index) + " out of range (" +
                             std::to_string(vertices.size()) + " vertices)");
    }
  }
}

}  // namespace

void Shape::SetMesh(std::vector<ShapeVertex> new_vertices, std::vector<int> new_triangles) {
  // Checking before the moves means that a throw leaves the old mesh in place.
  CheckMesh(new_vertices, new_triangles);
  vertices = std::move(new_vertices);
  triangles = std::move(new_triangles);
}

void Shape::Draw(DrawContext& context) const {
  // An empty mesh is valid and adds nothing to the context.
  if (triangles.empty()) return;
  std::vector<DrawVertex> local;
  local.reserve(vertices.size());
  for (const ShapeVertex& vertex : vertices) local.push_back({vertex.position, vertex.color, {0, 0}});
  context.AddTriangles(nullptr, local, triangles, color);
}

}  // namespace platform
