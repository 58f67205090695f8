#pragma once
// A small vector rasteriser for the UI sprites: shapes are signed distance functions in pixels
// (negative inside, image coordinates with y down), painted over an RGBA canvas with anti-aliased
// edges. Everything is deterministic, so the same descriptions always give the same PNG bytes.
//
// Sections: colours and paints · shapes · canvas
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tools::sprites {

struct V {
  float x = 0.0f;
  float y = 0.0f;
};

// ---- colours and paints

struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
};
// "#RRGGBB" with an alpha.
Rgba Hex(const char* hex, float alpha = 1.0f);
Rgba Mix(Rgba a, Rgba b, float t);

// A colour per point: solid, a linear gradient from p0 (colour a) to p1 (colour b), or a radial one
// from the centre p0 (a) to the radius (b).
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgba a, b;
  V p0, p1;
  float radius = 1.0f;

  Rgba At(V p) const;
};
Paint Solid(Rgba c);
Paint Linear(Rgba from, V p0, Rgba to, V p1);
Paint Radial(Rgba centre, V c, Rgba edge, float radius);

// ---- shapes (signed distance in pixels)

using Sdf = std::function<float(V)>;

Sdf Circle(V centre, float radius);
// Axis-aligned rectangle from its corners, with rounded corners.
Sdf RoundRect(V min, V max, float radius);
// A line from a to b with round caps, `width` thick.
Sdf Segment(V a, V b, float width);
// A closed polygon (any simple polygon; points in order).
Sdf Polygon(std::vector<V> points);
// Points of a regular star with `points` tips, first tip straight up.
std::vector<V> StarPoints(V centre, float outer, float inner, int points);

Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> shapes);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
// Grows (d > 0) or shrinks the shape by d pixels.
Sdf Grow(Sdf shape, float d);
// The band of `width` around the shape's outline.
Sdf Outline(Sdf shape, float width);
Sdf Move(Sdf shape, V by);
// Rotated by `degrees` (clockwise on screen) about `centre`.
Sdf Rotate(Sdf shape, V centre, float degrees);
// The half plane on the side of the line a→b to its right on screen (y down).
Sdf HalfPlane(V a, V b);

// ---- canvas

class Canvas {
 public:
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Paints the shape over what is there. `soft` widens the edge to a blur of that many pixels
  // (shadows, glows); opacity scales the paint.
  void Fill(const Sdf& shape, const Paint& paint, float opacity = 1.0f, float soft = 0.0f);
  // A soft drop shadow of the shape.
  void Shadow(const Sdf& shape, V offset, float blur, float opacity);

  // Straight (not premultiplied) 8-bit RGBA rows, top row first.
  std::vector<std::uint8_t> Pixels() const;
  bool WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> px_;  // premultiplied
};

}  // namespace tools::sprites
