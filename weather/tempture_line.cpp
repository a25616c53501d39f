/*
 * Turns the positions of named nodes into curve meshes. Redraw chooses the point names and
 * colours, DrawThrough gathers each curve's points with CollectPoints, and AppendPolyline adds
 * their quads to one shared vertex and index list. drawn_ keeps the points of the last mesh, so a
 * frame in which nothing moved ends at the comparison.
 */
#include "weather/tempture_line.h"

#include "platform/runtime/node.h"

namespace game {
namespace {

constexpr float kHalfThickness = 1.5f;
const platform::Color kWhite{1, 1, 1, 1};
const platform::Color kRed{1, 0, 0, 1};
const platform::Color kBlue{0, 0, 1, 1};

}  // namespace

void AppendPolyline(const std::vector<platform::Vec2>& points, platform::Color color,
                    std::vector<platform::ShapeVertex>& vertices, std::vector<int>& triangles) {
  const platform::Vec2 up{0, kHalfThickness};
  // Written as i + 1 < size so that an empty list adds nothing; size() - 1 would wrap around
  // there. A single point draws nothing either.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const platform::Vec2 p = points[i];
    const platform::Vec2 q = points[i + 1];
    // Indices start from the vertices already present, so several curves can share a mesh: with 4
    // there, the next quad gets 4, 5, 6 and 6, 7, 4.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back({p - up, color});
    vertices.push_back({p + up, color});
    vertices.push_back({q + up, color});
    vertices.push_back({q - up, color});
    for (int corner : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + corner);
  }
}

std::vector<platform::Vec2> TemptureLine::CollectPoints(const std::string& pointName) const {
  std::vector<platform::Vec2> points;
  const platform::Node* self = GetNode();
  const platform::Node* parent = self->Parent();
  if (!parent) return points;
  // One inverse for all the points: the same figures as asking the node each time.
  const platform::Affine to_local = self->LocalToWorld().Inverse();
  for (size_t i = static_cast<size_t>(self->SiblingIndex()) + 1; i < parent->ChildCount(); ++i) {
    const platform::Node* sibling = parent->Child(i);
    // Inactive items, and items without the named point, are left out, so the line joins their
    // neighbours directly.
    if (!sibling->ActiveSelf()) continue;
    if (const platform::Node* point = sibling->Find(pointName)) {
      points.push_back(to_local.Apply(point->WorldPosition()));
    }
  }
  return points;
}

void TemptureLine::DrawThrough(const std::vector<std::pair<std::string, platform::Color>>& curves) {
  std::vector<std::vector<platform::Vec2>> points;
  std::vector<platform::Vec2> all;
  for (const auto& [name, color] : curves) {
    points.push_back(CollectPoints(name));
    all.insert(all.end(), points.back().begin(), points.back().end());
  }
  // While the mesh is empty it is set again even if the points are unchanged.
  if (all == drawn_ && !vertices.empty()) return;
  drawn_ = std::move(all);
  std::vector<platform::ShapeVertex> mesh;
  std::vector<int> indexes;
  for (size_t i = 0; i < curves.size(); ++i) AppendPolyline(points[i], curves[i].second, mesh, indexes);
  SetMesh(std::move(mesh), std::move(indexes));
}

void TemptureLine::Redraw() { DrawThrough({{"Temperature", kWhite}}); }

void TemptureLine15Day::Redraw() { DrawThrough({{"TemperatureDay", kRed}, {"TemperatureNight", kBlue}}); }

}  // namespace game
