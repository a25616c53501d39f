/*
 * Offers inline vector, colour and affine arithmetic on plain values. Transforms are composed from
 * a node's placement, chained by multiplication from parent to child, and inverted to take points
 * back.
 */
#pragma once
// Small value types of the 2D layout: points, colours, affine transforms.

#include <cmath>

namespace platform {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

// Each axis has its own factor, and neither is clamped: from (0,0) to (10,20) with t (0.5,2) gives
// (5,40).
inline Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// Maps local points to the parent's space: p' = (a c; b d) p + (tx, ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  friend bool operator==(const Affine&, const Affine&) = default;

  // Scale applies first, then rotation, then translation. With scale (2,3), 90 degrees and
  // translation (5,0), the point (1,0) goes to about (5,2).
  static Affine Compose(Vec2 translation, float rotation_degrees, Vec2 scale) {
    const float radians = rotation_degrees * 3.14159265358979f / 180.0f;
    const float cos_r = std::cos(radians);
    const float sin_r = std::sin(radians);
    return {cos_r * scale.x, sin_r * scale.x, -sin_r * scale.y, cos_r * scale.y, translation.x, translation.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The right-hand transform applies first, so a chain is written parent * child.
  friend Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A transform with no inverse, such as one with a zero scale, yields the identity. Callers
    // that must tell the difference test the determinant themselves.
    if (det == 0) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace platform
