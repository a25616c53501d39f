#pragma once
// The temperature curves laid over the hour and 15-day strips: polylines,
// 3 units thick, through the temperature points of the items that follow the
// curve among its siblings. The points are read whenever the curve is shown:
// every frame on show, and once as it comes on show (a hidden curve is
// neither drawn nor hit, so its mesh waits until it can be seen).

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/runtime/node.h"
#include "platform/ui/shape.h"

namespace game {

// Quads p − 1.5·up, p + 1.5·up, q + 1.5·up, q − 1.5·up for each pair of
// consecutive points, as triangles (0, 1, 2) and (2, 3, 0), appended to the mesh.
void AppendPolyline(const std::vector<platform::Vec2>& points, platform::Color color,
                    std::vector<platform::ShapeVertex>& vertices, std::vector<int>& triangles);

class TemptureLine : public platform::Shape {
 public:
  void OnEnable() override { Redraw(); }
  void OnShow() override { Redraw(); }
  // Points that move while the curve is shown (a later drawing) are followed.
  void LateUpdate() override {
    if (GetNode()->ShownInHierarchy()) Redraw();
  }

  // Only the graphic's fields: the mesh is drawn from the points, not laid out.
  static constexpr auto Fields() { return platform::Graphic::Fields(); }

 protected:
  // The named points of the siblings after this node, in this node's space.
  std::vector<platform::Vec2> CollectPoints(const std::string& pointName) const;
  // The curves through the points, one colour each; the mesh is rebuilt only
  // when a point moved.
  void DrawThrough(const std::vector<std::pair<std::string, platform::Color>>& curves);

 private:
  virtual void Redraw();
  std::vector<platform::Vec2> drawn_;
};

// Day temperatures in red, then night temperatures in blue, in one shape.
class TemptureLine15Day : public TemptureLine {
 private:
  void Redraw() override;
};

}  // namespace game
