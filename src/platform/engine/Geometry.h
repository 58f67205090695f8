/*
 * Supplies plain value types whose queries derive everything from the stored fields, so nothing is
 * cached or can go stale. Rect stores a corner and a size, while Bounds stores a centre and half
 * sizes and rebuilds both through SetMinMax when it grows to take in a point. The two differ at
 * their borders: rectangles that merely touch do not overlap, but boxes that touch do intersect.
 */
#pragma once
// Small geometry values: Rect (2D, x/y is the minimum corner), Bounds (axis-aligned box by centre and
// extents) and Ray (origin and unit direction).
#include <glm/glm.hpp>

namespace platform::engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  static Rect MinMax(float xMin, float yMin, float xMax, float yMax) { return {xMin, yMin, xMax - xMin, yMax - yMin}; }

  float XMin() const { return x; }
  float YMin() const { return y; }
  float XMax() const { return x + width; }
  float YMax() const { return y + height; }
  glm::vec2 Position() const { return {x, y}; }
  glm::vec2 Size() const { return {width, height}; }
  glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Minimum edges inclusive, maximum edges exclusive.
  bool Contains(glm::vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons: x ranges 0 to 10 and 10 to 20 share an edge but do not overlap.
  bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }
  bool operator==(const Rect&) const = default;
};

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  Bounds() = default;
  // Takes the full size, not the half size: a size of 4 is stored as extents of 2.
  Bounds(glm::vec3 c, glm::vec3 size) : center(c), extents(size * 0.5f) {}

  glm::vec3 Min() const { return center - extents; }
  glm::vec3 Max() const { return center + extents; }
  glm::vec3 Size() const { return extents * 2.0f; }
  void SetMinMax(glm::vec3 min, glm::vec3 max) {
    center = (min + max) * 0.5f;
    extents = (max - min) * 0.5f;
  }
  // Grows from the current box, and a default box is a point at the origin. Encapsulating x = 4
  // there gives 0 to 4, so start from a first real point if the origin must stay out.
  void Encapsulate(glm::vec3 p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.Min());
    Encapsulate(b.Max());
  }
  // The amount is added to the total size, half on each side: 2 moves every face out by 1.
  void Expand(float amount) { extents += glm::vec3(amount * 0.5f); }
  bool Contains(glm::vec3 p) const {
    const glm::vec3 lo = Min(), hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& o) const {
    const glm::vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  bool operator==(const Bounds&) const = default;
};

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  // The distance is in world units only while direction has length 1; nothing here normalises it.
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform::engine
