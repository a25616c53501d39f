#pragma once
// Triangles from a vertex list, each vertex with its own colour, in the node's
// local space (origin at the pivot, y up), tinted by the graphic's colour. The
// guide masks and temperature curves draw through it; a subclass may refill
// the lists whenever its geometry changes.

#include <vector>

#include "platform/runtime/field_list.h"
#include "platform/ui/graphic.h"

namespace platform {

struct ShapeVertex {
  Vec2 position;
  Color color;
  friend bool operator==(const ShapeVertex&, const ShapeVertex&) = default;
};

class Shape : public Graphic {
 public:
  std::vector<ShapeVertex> vertices;
  std::vector<int> triangles;  // three vertex indexes per triangle

  static constexpr auto Fields() {
    return platform::FieldList(Graphic::Fields(), platform::FieldOf("vertices", &Shape::vertices),
                               platform::FieldOf("triangles", &Shape::triangles));
  }

  // Replaces both lists; throws ProgrammingError when an index is out of
  // range or the indexes do not come in threes.
  void SetMesh(std::vector<ShapeVertex> new_vertices, std::vector<int> new_triangles);

  void Draw(DrawContext& context) const override;
};

}  // namespace platform
