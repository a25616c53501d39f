#pragma once
// The temperature curves laid over the hour and 15-day strips: polylines,
// 3 units thick, through the temperature points of the items that follow the
// curve among its siblings. The points are read whenever the curve is shown.

#include <string>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/ui/shape.h"

namespace game {

// Quads p − 1.5·up, p + 1.5·up, q + 1.5·up, q − 1.5·up for each pair of
// consecutive points, as triangles (0, 1, 2) and (2, 3, 0), appended to the mesh.
void AppendPolyline(const std::vector<platform::Vec2>& points, platform::Color color,
                    std::vector<platform::ShapeVertex>& vertices, std::vector<int>& triangles);

class TemptureLine : public platform::Shape {
 public:
  void OnEnable() override;

 protected:
  // The named points of the siblings after this node, in this node's space.
  std::vector<platform::Vec2> CollectPoints(const std::string& pointName) const;
};

// Day temperatures in red, then night temperatures in blue, in one shape.
class TemptureLine15Day : public TemptureLine {
 public:
  void OnEnable() override;
};

}  // namespace game
